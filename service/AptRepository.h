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
    // The names the repository lists and serves: one line of "Packages" each, and one path
    // segment of an address.
    static constexpr const char *FileNamePattern = "[A-Za-z0-9][A-Za-z0-9_.+~-]*";

    // Reads every .deb in folder and signs the index with the ASCII-armoured OpenPGP secret key
    // in keyFile; nothing, with error set, when a package cannot be read, is no regular file or
    // has a name outside FileNamePattern, or when gpg cannot sign.
    static std::unique_ptr<AptRepository> fromFolder(const QString &folder, const QString &keyFile,
                                                     QString &error);

    // An index file by name: "InRelease", "Release" or "Packages"; nothing for any other name.
    std::optional<QByteArray> file(const QString &name) const;
    // Where a package listed by its file name lies, so that it is served from the disk a piece at
    // a time rather than held in memory; nothing for a name not listed.
    std::optional<QString> packagePath(const QString &name) const;
    // When the repository was made, its files' time of last change.
    QDateTime made() const { return m_made; }

private:
    AptRepository() = default;

    std::map<QString, QByteArray> m_files;
    std::map<QString, QString> m_packages;
    QDateTime m_made;
};
