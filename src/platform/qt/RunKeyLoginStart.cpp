/*
 * Keeps the login start as a value under the Run key; enabled also reads the same-named approval
 * value, and setEnabled clears that approval so the two stay in step.
 */
#include "platform/qt/RunKeyLoginStart.h"

#include <QDir>
#include <QStringList>

RunKeyLoginStart::RunKeyLoginStart(QString valueName, QString command, QSettings::Format format,
                                   QString runKey, QString approvedKey)
    : m_valueName(std::move(valueName))
    , m_command(std::move(command))
    , m_format(format)
    , m_runKey(std::move(runKey))
    , m_approvedKey(std::move(approvedKey))
{
}

QString RunKeyLoginStart::defaultRunKey()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
}

QString RunKeyLoginStart::defaultApprovedKey()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                          "Explorer\\StartupApproved\\Run");
}

QString RunKeyLoginStart::command(const QString &program, const QStringList &arguments)
{
    // Only the program is quoted, with native separators; arguments follow as given, e.g. C:/A
    // B/x.exe with --tray gives "C:\A B\x.exe" --tray.
    QStringList words { QLatin1Char('"') + QDir::toNativeSeparators(program) + QLatin1Char('"') };
    for (const QString &argument : arguments)
        words << argument;
    return words.join(QLatin1Char(' '));
}

bool RunKeyLoginStart::enabled() const
{
    if (!QSettings(m_runKey, m_format).contains(m_valueName))
        return false;
    const QByteArray approval = QSettings(m_approvedKey, m_format).value(m_valueName).toByteArray();
    // A missing or empty approval counts as on; otherwise the first byte's low bit decides, e.g.
    // 0x03 is off and 0x02 on.
    return approval.isEmpty() || (approval.at(0) & 1) == 0;
}

// A choice made here overrides one made in the system's settings: the approval goes with it.
bool RunKeyLoginStart::setEnabled(bool enabled)
{
    QSettings run(m_runKey, m_format);
    QSettings approved(m_approvedKey, m_format);
    if (enabled)
        run.setValue(m_valueName, m_command);
    else
        run.remove(m_valueName);
    approved.remove(m_valueName);
    run.sync();
    approved.sync();
    // True only when both stores synced without error.
    return run.status() == QSettings::NoError && approved.status() == QSettings::NoError;
}
