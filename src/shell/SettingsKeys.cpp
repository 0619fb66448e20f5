#include "shell/SettingsKeys.h"

namespace SettingsKeys {

QString pdfDownloadPathDefault(const QString &applicationFolder)
{
    return applicationFolder + QStringLiteral("/downloads/");
}

QString pdfDownloadPathFirstRun(const QString &applicationFolder)
{
    return applicationFolder + QStringLiteral("\\downloads\\");
}

} // namespace SettingsKeys
