#include "catalogue/ReportFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace ReportFiles {

namespace {

// Long enough for any report name; short enough for every file system's limit of 255 bytes.
constexpr int longestName = 120;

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
    if (safe.size() > longestName)
        safe = safe.left(longestName);
    return safe;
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
    QString name = QLatin1Char('[') + safeName(dateText) + QStringLiteral("] ") + file;
    const QString folder
        = QDir::cleanPath(QString(downloadFolder).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name);
    // Whatever the names held, the file lies directly in the download folder.
    if (QDir::cleanPath(QFileInfo(path).path()) != folder)
        return QString();
    return path;
}

} // namespace ReportFiles
