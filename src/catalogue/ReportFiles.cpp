#include "catalogue/ReportFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace ReportFiles {

namespace {

// Every file system's limit for one name, in the bytes it stores the name in.
constexpr int longestNameBytes = 255;
// An extension is kept whole when a cut is needed; a longer "extension" is part of the name.
constexpr int longestExtension = 8;

QString safeName(const QString &name)
{
    QString safe;
    for (const QChar c : name) {
        const bool refused = c.category() == QChar::Other_Control
            || c.category() == QChar::Other_Format || QStringLiteral("/\\:*?\"<>|").contains(c);
        safe.append(refused ? QLatin1Char('_') : c);
    }
    while (safe.startsWith(QLatin1Char('.')) || safe.startsWith(QLatin1Char(' ')))
        safe.remove(0, 1);
    while (safe.endsWith(QLatin1Char('.')) || safe.endsWith(QLatin1Char(' ')))
        safe.chop(1);
    return safe;
}

// Drops the last character, both halves of a surrogate pair.
void chopCharacter(QString &text)
{
    text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
}

// `prefix` + `file`, the part of `file` before its extension cut, a whole character at a time,
// until the name fits the file system's limit in the encoding the file system stores it in.
// Empty when even the prefix and the extension do not fit.
QString fittedName(const QString &prefix, const QString &file)
{
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot > 0 && file.size() - dot <= longestExtension;
    QString stem = hasExtension ? file.left(dot) : file;
    const QString extension = hasExtension ? file.mid(dot) : QString();
    // No character takes less than a byte: a longer stem never fits.
    if (stem.size() > longestNameBytes) {
        stem.truncate(longestNameBytes);
        if (stem.back().isHighSurrogate())
            stem.chop(1);
    }
    while (!stem.isEmpty()
           && QFile::encodeName(prefix + stem + extension).size() > longestNameBytes)
        chopCharacter(stem);
    if (stem.isEmpty())
        return QString();
    return prefix + stem + extension;
}

} // namespace

QString pageFileOf(const QString &fileName)
{
    return QString(fileName).replace(QStringLiteral(".PDF"), QStringLiteral(".asp"));
}

QString pdfFileOf(const QString &fileName)
{
    return QString(fileName).replace(QStringLiteral(".asp"), QStringLiteral(".PDF"));
}

QString savedPdfPath(const QString &downloadFolder, const QString &dateText,
                     const QString &fileName)
{
    const QString file = safeName(fileName);
    if (file.isEmpty())
        return QString();
    const QString name
        = fittedName(QLatin1Char('[') + safeName(dateText) + QStringLiteral("] "), file);
    if (name.isEmpty())
        return QString();
    const QString folder
        = QDir::cleanPath(QString(downloadFolder).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name);
    // Whatever the names held, the file lies directly in the download folder.
    if (QDir::cleanPath(QFileInfo(path).path()) != folder)
        return QString();
    return path;
}

} // namespace ReportFiles
