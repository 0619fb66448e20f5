/*
 * Keeps the login-start choice as an XDG desktop entry file. `enabled` reads the file back and
 * honours the keys desktop tools use to switch an entry off; `setEnabled` deletes the file or
 * writes it whole. The static helpers build the file's path, choose which program it starts and
 * quote its Exec line.
 */
#include "platform/qt/AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>

namespace {

const QString entryGroup = QStringLiteral("[Desktop Entry]");

// An argument as the Exec key quotes it: inside double quotes, a backslash goes before each of
// the four characters that keep a meaning there. A "%" would start a field code.
QString execArgument(const QString &argument)
{
    // An empty argument, or one holding any of these characters, is quoted; any other passes bare,
    // e.g. "my file" becomes "\"my file\"".
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString text = argument;
    // Doubled in both branches, so 50% becomes 50%%.
    text.replace(QLatin1Char('%'), QStringLiteral("%%"));
    if (!text.isEmpty()
        && std::none_of(text.cbegin(), text.cend(), [](QChar c) { return reserved.contains(c); }))
        return text;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// A value as a desktop entry's string keys hold it.
QString entryString(QString value)
{
    // Backslashes go first so that those added for \n and \t are not doubled again. The Exec line
    // passes through here after execArgument, so the argument a\b becomes "a\\b" and then "a\\\\b"
    // in the file.
    return value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
}

} // namespace

AutostartEntry::AutostartEntry(QString file, QString program, QStringList arguments)
    : m_file(std::move(file))
    , m_program(std::move(program))
    , m_arguments(std::move(arguments))
{
}

QString AutostartEntry::fileFor(const QString &desktopId)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/") + desktopId + QStringLiteral(".desktop");
}

QString AutostartEntry::programFor(bool packaged, const QString &runningProgram,
                                   const QString &commandName)
{
    if (packaged) {
        // The command on the path is used only when it resolves, links followed, to the very file
        // that runs; otherwise the running program's absolute path.
        const QString command = QStandardPaths::findExecutable(commandName);
        if (!command.isEmpty()
            && QFileInfo(command).canonicalFilePath()
                == QFileInfo(runningProgram).canonicalFilePath())
            return command;
    }
    return QFileInfo(runningProgram).absoluteFilePath();
}

QString AutostartEntry::execLine(const QString &program, const QStringList &arguments)
{
    QStringList words { execArgument(program) };
    for (const QString &argument : arguments)
        words << execArgument(argument);
    return entryString(words.join(QLatin1Char(' ')));
}

bool AutostartEntry::enabled() const
{
    QFile entry(m_file);
    // A missing or unreadable file reads as off.
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream lines(&entry);
    bool inEntry = false;
    bool found = false;
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        // A group header decides whether the keys below belong to [Desktop Entry]; `found` records
        // that the group appeared at all, so a file without it reads as off.
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == entryGroup;
            found = found || inEntry;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inEntry || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        // Either switch-off key in the entry group makes the entry off at once, wherever it
        // stands.
        if ((key == QLatin1String("Hidden") && value == QLatin1String("true"))
            || (key == QLatin1String("X-GNOME-Autostart-enabled")
                && value == QLatin1String("false")))
            return false;
    }
    return found;
}

bool AutostartEntry::setEnabled(bool enabled)
{
    // Switching off deletes the file; a file already gone counts as success.
    if (!enabled)
        return !QFileInfo::exists(m_file) || QFile::remove(m_file);
    if (!QDir().mkpath(QFileInfo(m_file).path()))
        return false;
    // QSaveFile writes aside and replaces the file only on commit, so a failed write leaves the
    // earlier entry as it was.
    QSaveFile entry(m_file);
    return entry.open(QIODevice::WriteOnly | QIODevice::Text)
        && entry.write(contents()) == contents().size() && entry.commit();
}

QByteArray AutostartEntry::contents() const
{
    QString text;
    QTextStream entry(&text);
    entry << entryGroup << '\n'
          << "Type=Application\n"
          << "Name=Orvane\n"
          << "Comment=Waits in the system tray for new Maravel market reports\n"
          << "Exec=" << execLine(m_program, m_arguments) << '\n'
          << "Icon=" << QFileInfo(m_file).completeBaseName() << '\n'
          << "Terminal=false\n"
          << "X-GNOME-Autostart-enabled=true\n";
    return text.toUtf8();
}
