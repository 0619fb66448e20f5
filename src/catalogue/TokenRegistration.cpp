/*
 * Registers the token component. It copies the component's library and key into the system folder
 * and writes a script that runs the registration tool on the copied library. It then starts that
 * script through the platform shell, waits a bounded time for it and deletes it. A missing folder,
 * an unreadable file or a failed write throws a runtime error.
 */
#include "catalogue/TokenRegistration.h"

#include "platform/LocalFiles.h"
#include "platform/ProcessLauncher.h"
#include "platform/Pump.h"
#include "shell/ErrorNumbers.h"
#include "shell/FolderHelpers.h"
#include "shell/RuntimeError.h"
#include "shell/StatusLine.h"

#include <QFileInfo>
#include <memory>

namespace {

// The longest wait for the script, in milliseconds; after it the script file is removed whether or
// not the process has ended.
constexpr int registrationWaitMs = 5000;
// The component's library is small; anything larger is not it.
constexpr qint64 largestLibrary = 64 * 1024 * 1024;

#ifdef Q_OS_WIN
QByteArray quoted(const QString &path)
{
    // On Windows the path goes in double quotes, with its slashes turned into backslashes and in
    // the local 8-bit encoding.
    return '"' + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\')).toLocal8Bit() + '"';
}
#else
// In single quotes the shell takes every character as it stands but the quote itself.
QByteArray quoted(const QString &path)
{
    // Example: O'Neil becomes 'O'\''Neil': the quote closes, an escaped quote follows and a new
    // quote opens.
    return '\'' + QString(path).replace(QStringLiteral("'"), QStringLiteral("'\\''")).toUtf8()
        + '\'';
}
#endif

} // namespace

TokenRegistration::TokenRegistration(const QString &systemFolder, FolderHelpers &folders,
                                     LocalFiles &files, ProcessLauncher &launcher, Pump &pump,
                                     StatusLine &status, LocalPaths local, ProgramFiles program)
    : m_systemFolder(systemFolder)
    , m_folders(folders)
    , m_files(files)
    , m_launcher(launcher)
    , m_pump(pump)
    , m_status(status)
    , m_local(std::move(local))
    , m_program(std::move(program))
{
}

QByteArray TokenRegistration::registrationScript(const QString &registrationTool,
                                                 const QString &library)
{
#ifdef Q_OS_WIN
    return "@echo off\r\n" + quoted(registrationTool) + " /s " + quoted(library) + "\r\nexit\r\n";
#else
    // All output and errors go to /dev/null before the tool runs with the same /s switch.
    return "exec >/dev/null 2>&1\n" + quoted(registrationTool) + " /s " + quoted(library)
        + "\nexit\n";
#endif
}

QString TokenRegistration::copyToSystemFolder(const QString &file, bool secret)
{
    const std::optional<QByteArray> content = m_files.read(file, largestLibrary);
    // When the read yields nothing, the copy fails as File not found.
    if (!content)
        throw RuntimeError(ErrorNumbers::FileNotFound);
    const QString copy = m_systemFolder + QLatin1Char('/') + QFileInfo(file).fileName();
    if (!(secret ? m_files.writePrivate(copy, *content) : m_files.write(copy, *content)))
        throw RuntimeError(ErrorNumbers::PathFileAccessError);
    return copy;
}

void TokenRegistration::RegisterTokenComponent()
{
    m_status.DisplayStatus(StatusKeyword::RegisterDLLs);
    // The folder is checked only after it is resolved; an empty one stops registration before
    // anything is copied.
    m_folders.ResolveSystemFolder();
    if (m_systemFolder.isEmpty())
        throw RuntimeError(ErrorNumbers::PathNotFound);
    // The component reads its key from beside its library: the key goes with the copy, readable
    // by the user alone.
    const QString copy = copyToSystemFolder(m_program.tokenLibrary(), false);
    copyToSystemFolder(m_program.tokenKey(), true);
    const QString script = m_local.tokenRegistrationScript();
    if (!m_files.write(script, registrationScript(m_program.registrationTool(), copy)))
        throw RuntimeError(ErrorNumbers::PathFileAccessError);
#ifdef Q_OS_WIN
    const QString shell = QStringLiteral("cmd.exe");
    const QStringList arguments { QStringLiteral("/c"), script };
#else
    const QString shell = QStringLiteral("/bin/sh");
    const QStringList arguments { script };
#endif
    // Outlives this call when the script takes longer than the wait.
    const auto ended = std::make_shared<bool>(false);
    // When the process cannot be started there is nothing to wait for; otherwise the pump waits
    // until the watch callback sets the flag or the time runs out.
    if (m_launcher.startWatched(shell, arguments, [ended] { *ended = true; }))
        m_pump.waitUntil([ended] { return *ended; }, registrationWaitMs);
    m_files.remove(script);
    m_status.DisplayStatus(StatusKeyword::Idle);
}
