#pragma once

#include <QFileDevice>
#include <QString>
#include <QTemporaryFile>

// A new file that takes the place of `path` whole once it is committed; until then, and when it
// is not, whatever stood at `path` stays as it was. It is written beside the file it replaces, so
// an existing file that the user may not change is replaced all the same where its folder allows
// it. A link is followed only to a regular file; a link to a folder, a pipe, a device or to
// nothing is never written through.
class FileReplacement
{
public:
    explicit FileReplacement(const QString &path);

    // False when nothing can be written for `path`: something other than a regular file stands
    // there, or its folder takes no new file.
    bool open();
    // Restricts the new file to its owner; otherwise it takes the earlier file's permissions, or
    // the usual ones for a new file.
    void setPrivate();
    QFileDevice &device() { return m_file; }
    bool commit();

private:
    QString m_target;
    QTemporaryFile m_file;
    bool m_private = false;
};
