/*
 * Works out where the program keeps its files and which service address it uses. The folder is the
 * option, then the environment variable. Without either it is the program's folder when that is
 * writable and not installed, else the per-user folder. The address is the option, then the
 * environment variable, then the built-in one. It must then pass a strict http(s) check, with
 * trailing slashes trimmed.
 */
#include "shell/AppConfig.h"

#include <QDir>
#include <QUrl>

namespace {

// Returns a unless it is empty, then b unless it is empty, then c. For example, ("", "x", "y")
// gives "x".
QString firstGiven(const QString &a, const QString &b, const QString &c)
{
    if (!a.isEmpty())
        return a;
    return b.isEmpty() ? c : b;
}

QString withoutTrailingSeparator(QString folder)
{
    folder = QDir::cleanPath(folder);
    // The size limit keeps the root "/" intact.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

} // namespace

AppConfig resolveAppConfig(const AppConfigSources &sources, QString *error)
{
    AppConfig config;

    const QString chosenFolder = firstGiven(sources.appFolderOption, sources.appFolderEnvironment,
                                            QString());
    if (!chosenFolder.isEmpty())
        config.applicationFolder = QDir(chosenFolder).absolutePath();
    else if (sources.programFolderWritable && sources.installedDataFolder.isEmpty())
        config.applicationFolder = sources.programFolder;
    else
        config.applicationFolder = sources.userDataFolder;
    config.applicationFolder = withoutTrailingSeparator(config.applicationFolder);
    // Both sides are normalised the same way, so "/opt/app/" and "/opt/app" count as one folder
    // and need no seeding.
    config.seedApplicationFolder = config.applicationFolder
                                   != withoutTrailingSeparator(sources.programFolder);
    config.seedSourceFolder = sources.installedDataFolder.isEmpty() ? sources.programFolder
                                                                    : sources.installedDataFolder;

    const QString address = firstGiven(sources.serviceUrlOption, sources.serviceUrlEnvironment,
                                       sources.builtInServiceUrl);
    const QUrl url(address, QUrl::StrictMode);
    const bool usable = url.isValid() && !url.host().isEmpty()
                        && (url.scheme() == QLatin1String("http")
                            || url.scheme() == QLatin1String("https"))
                        && url.query().isEmpty() && url.fragment().isEmpty();
    if (!usable) {
        if (error)
            *error = QStringLiteral("The service address \"%1\" is not an http or https address.")
                         .arg(address);
        // The folder fields are already filled, so the caller still gets a folder with an empty
        // service address.
        return config;
    }
    QString base = url.toString(QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    config.serviceBaseUrl = base;
    return config;
}
