#pragma once

#include "platform/Installation.h"

#include <QString>
#include <optional>

// Asks dpkg, the first time it is asked, whether its database lists the program file.
class DpkgInstallation : public Installation
{
public:
    explicit DpkgInstallation(QString programFile);

    bool isPackaged() const override;

private:
    QString m_programFile;
    mutable std::optional<bool> m_packaged;
};
