/*
 * Builds the full path of every file the program keeps by appending a fixed relative name to the
 * folder given at construction. Nothing touches the disk: each method only joins text, so a result
 * is only as valid as the folder passed in.
 */
#include "shell/LocalPaths.h"

#include <QDir>
#include <utility>

LocalPaths::LocalPaths(QString applicationFolder)
    : m_folder(std::move(applicationFolder))
{
}

QString LocalPaths::monitorCopy(const QString &name) const
{
    // Joined with a single '/', so a folder of "C:/App" and Recent give
    // "C:/App/TreeViewLast7Days.txt"; a folder ending in a separator would give a doubled one.
    return m_folder + QLatin1Char('/') + name;
}

QString LocalPaths::timeStampFile() const
{
    return m_folder + QStringLiteral("/Time.dmf");
}

QString LocalPaths::readMarksFile() const
{
    return m_folder + QStringLiteral("/ReadMarks.dmf");
}

QString LocalPaths::downloadsFolder() const
{
    return m_folder + QStringLiteral("/downloads");
}

QString LocalPaths::onlinePage() const
{
    return m_folder + QStringLiteral("/local/online.html");
}

QString LocalPaths::offlinePage() const
{
    return m_folder + QStringLiteral("/local/offline.html");
}

QString LocalPaths::notificationSound() const
{
    return m_folder + QStringLiteral("/sound/Notify.wav");
}

QString LocalPaths::tokenRegistrationScript() const
{
#ifdef Q_OS_WIN
    return m_folder + QStringLiteral("/DOScmd.bat");
#else
    return m_folder + QStringLiteral("/DOScmd.sh");
#endif
}

QString LocalPaths::helpPage() const
{
    return m_folder + QStringLiteral("/local/help.html");
}

QString LocalPaths::versionStampFile() const
{
    return m_folder + QStringLiteral("/Version.DMF");
}

QString LocalPaths::versionOfferFile() const
{
    return m_folder + QStringLiteral("/V.DMF");
}

QString LocalPaths::updatesFolder() const
{
    return m_folder + QStringLiteral("/Updates");
}

// Built on updatesFolder, so the installer sits inside the Updates folder on every platform; only
// the file name differs by platform.
QString LocalPaths::installerFile() const
{
#ifdef Q_OS_WIN
    return updatesFolder() + QStringLiteral("/OrvaneUpdate.exe");
#else
    return updatesFolder() + QStringLiteral("/OrvaneUpdate");
#endif
}

ProgramFiles::ProgramFiles(QString programFolder)
    : m_folder(std::move(programFolder))
{
}

QString ProgramFiles::tokenLibrary() const
{
#ifdef Q_OS_WIN
    return m_folder + QStringLiteral("/QV3.dll");
#else
    return m_folder + QStringLiteral("/QV3.so");
#endif
}

QString ProgramFiles::tokenKey() const
{
    return m_folder + QStringLiteral("/QV3.key");
}

QString ProgramFiles::registrationTool() const
{
#ifdef Q_OS_WIN
    return m_folder + QStringLiteral("/qv3-register.exe");
#else
    return m_folder + QStringLiteral("/qv3-register");
#endif
}

QString ProgramFiles::installedDataFolder() const
{
    // The relative part is joined to "/" at compile time from a build macro, and cleanPath
    // collapses any ".." it holds so the result names the data folder directly.
    return QDir::cleanPath(m_folder + QStringLiteral("/" ORVANE_INSTALLED_DATA_FROM_PROGRAM));
}
