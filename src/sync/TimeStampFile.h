#pragma once

#include <QString>

class LocalFiles;

// "Time.dmf" in the application folder: the catalogue's server stamp as last recorded, one
// line followed by CR LF, rewritten whole.
class TimeStampFile
{
public:
    // `path` is the file's place in the application folder.
    TimeStampFile(LocalFiles &files, QString path);

    QString path() const;
    bool exists() const;
    // The first line; empty when the file holds no line or cannot be read.
    QString read() const;
    bool write(const QString &stamp);

private:
    LocalFiles &m_files;
    QString m_path;
};
