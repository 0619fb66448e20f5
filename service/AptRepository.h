#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <optional>

// A signed apt repository of the packages in one folder, made once: every ".deb" in the folder,
// listed in "Packages", whose digest "Release" gives and "InRelease" gives signed. The files sit
// side by side, as apt reads a flat repository (an apt source with "Suites: ./").
class AptRepository
{
public:
    // Reads every .deb in folder and signs the index with the ASCII-armoured OpenPGP secret key
    // in keyFile; nothing, with error set, when a package cannot be read or gpg cannot sign.
    static std::unique_ptr<AptRepository> fromFolder(const QString &folder, const QString &keyFile,
                                                     QString &error);

    // The repository's file by name: "InRelease", "Release", "Packages" or a package's file
    // name; nothing for any other name.
    std::optional<QByteArray> file(const QString &name) const;
    // When the repository was made, its files' time of last change.
    QDateTime made() const { return m_made; }

private:
    AptRepository() = default;

    std::map<QString, QByteArray> m_files;
    QDateTime m_made;
};
