#pragma once

#include "platform/LoginStart.h"

#include <QSettings>
#include <QString>

// The login start on Windows: a value named after the program under the user's Run key, which
// the system runs at login. Task Manager and the system's settings switch it off by a value of
// the same name under the StartupApproved key whose first byte is odd.
class RunKeyLoginStart : public LoginStart
{
public:
    // `command` is the value's data: the quoted program and its arguments. `format` and the two
    // key paths are the registry's; a test gives a file of its own.
    RunKeyLoginStart(QString valueName, QString command,
                     QSettings::Format format = QSettings::NativeFormat,
                     QString runKey = defaultRunKey(), QString approvedKey = defaultApprovedKey());

    static QString defaultRunKey();
    static QString defaultApprovedKey();
    // The program and its arguments as the Run key's data: each quoted.
    static QString command(const QString &program, const QStringList &arguments);

    bool enabled() const override;
    bool setEnabled(bool enabled) override;

private:
    const QString m_valueName;
    const QString m_command;
    const QSettings::Format m_format;
    const QString m_runKey;
    const QString m_approvedKey;
};
