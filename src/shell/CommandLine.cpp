/*
 * Parses the program's arguments with the toolkit's parser and builds the help and version texts
 * from static tables of options and environment variables. The constructor and helpText each set
 * up their own parser through describe, so both see the same options. printCommandLineInformation
 * can run before any application object exists. It builds a CommandLine from argc and argv and
 * prints to standard output only when --help or --version was given.
 */
#include "shell/CommandLine.h"

#include "platform/ProgramIdentity.h"

#include <QCommandLineParser>
#include <cstdio>

namespace {

// The option table and the constructor's lookups share these names, so they cannot drift apart.
const QString helpName = QStringLiteral("help");
const QString versionName = QStringLiteral("version");
const QString appFolderName = QStringLiteral("app-folder");
const QString serviceUrlName = QStringLiteral("service-url");
const QString atLoginName = QStringLiteral("at-login");

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(CommandLine::description());
    parser.addOptions(CommandLine::options());
}

// The width of the option names in the parser's help text, so that the environment variables'
// descriptions line up with the options'.
qsizetype optionNamesWidth()
{
    qsizetype width = 0;
    for (const QCommandLineOption &option : CommandLine::options()) {
        QStringList names;
        for (const QString &name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString shown = names.join(QLatin1String(", "));
        if (!option.valueName().isEmpty())
            shown += QStringLiteral(" <%1>").arg(option.valueName());
        width = qMax(width, shown.size());
    }
    return width;
}

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    // The toolkit's own options are single-dash words such as -reverse: read as words, their
    // letters never pass for -h or -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // A parse error is only recorded. The lookups below still run on whatever the parser took in.
    if (!parser.parse(arguments))
        m_error = parser.errorText();
    // When both --help and --version are given, help wins.
    if (parser.isSet(helpName))
        m_information = helpText();
    else if (parser.isSet(versionName))
        m_information = versionText();
    // Empty when the option is absent. resolveAppConfig then falls back to the environment.
    m_appFolder = parser.value(appFolderName);
    m_serviceUrl = parser.value(serviceUrlName);
    m_startedAtLogin = parser.isSet(atLoginName);
}

QString CommandLine::atLoginArgument()
{
    // Built from the table's own name, giving "--at-login".
    return QStringLiteral("--") + atLoginName;
}

QString CommandLine::description()
{
    return QStringLiteral("Orvane: market reports and alerts from the Maravel report service.");
}

QList<QCommandLineOption> CommandLine::options()
{
    // Only help and version have one-letter aliases. The other options use the single-name form,
    // and a value name makes an option take a value.
    return {
        { { QStringLiteral("h"), helpName }, QStringLiteral("Show this help and exit.") },
        { { QStringLiteral("v"), versionName }, QStringLiteral("Show the version and exit.") },
        { appFolderName,
          QStringLiteral("Keep the catalogue copies, state files and downloads in DIR (default: "
                         "the program's own folder, or a per-user folder when the program is "
                         "installed or its folder is read-only)."),
          QStringLiteral("DIR") },
        { serviceUrlName,
          QStringLiteral("Talk to the report service at URL (default: %1).")
              .arg(QStringLiteral(ORVANE_SERVICE_BASE_URL)),
          QStringLiteral("URL") },
        { atLoginName,
          QStringLiteral("Started by the desktop at login: wait in the system tray rather than "
                         "show the window (up to 30 seconds for a tray to appear; without one, "
                         "the window starts minimised).") },
    };
}

QList<CommandLine::Variable> CommandLine::environment()
{
    return {
        { QStringLiteral("ORVANE_APP_FOLDER"),
          QStringLiteral("Stands in for --app-folder when that is not given.") },
        { QStringLiteral("ORVANE_SERVICE_URL"),
          QStringLiteral("Stands in for --service-url when that is not given.") },
    };
}

QString CommandLine::helpText()
{
    QCommandLineParser parser;
    describe(parser);
    // The usage line names the command, not the path the process was started by (which the
    // parser does not know before the application object exists).
    QString text = parser.helpText();
    // Everything before the first newline is the parser's usage line, and only that part is
    // replaced.
    text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: orvane [options]"));
    text += QStringLiteral("\nEnvironment:\n");
    // Padding the variables to the longest option name puts every description in one column.
    const int width = int(optionNamesWidth());
    for (const Variable &variable : environment())
        text += QStringLiteral("  %1  %2\n").arg(variable.name, -width).arg(variable.description);
    return text;
}

QString CommandLine::versionText()
{
    return QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramIdentity::ProgramName),
                                        QStringLiteral(ORVANE_VERSION_TEXT));
}

bool printCommandLineInformation(int argc, char **argv)
{
    QStringList arguments;
    // Decoded with the local 8-bit encoding, as no application object exists yet to supply the
    // arguments.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString information = CommandLine(arguments).informationText();
    // An empty text means the program should run. Argument errors are not printed here.
    if (information.isEmpty())
        return false;
    std::fputs(information.toLocal8Bit().constData(), stdout);
    return true;
}
