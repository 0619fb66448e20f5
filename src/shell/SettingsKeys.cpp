/*
 * Derives the download folder's two stored forms from the application folder.
 */
#include "shell/SettingsKeys.h"

#include "shell/LocalPaths.h"

#include <QDir>

namespace SettingsKeys {

QString pdfDownloadPathDefault(const QString &applicationFolder)
{
    // "C:/App" gives "C:/App/downloads/"; the first-run form has native separators.
    return LocalPaths(applicationFolder).downloadsFolder() + QLatin1Char('/');
}

QString pdfDownloadPathFirstRun(const QString &applicationFolder)
{
    return QDir::toNativeSeparators(pdfDownloadPathDefault(applicationFolder));
}

} // namespace SettingsKeys
