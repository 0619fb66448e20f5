// Usage: orvane-manual-page TEMPLATE OUTPUT
// Writes the manual page from its template, with the options and environment variables taken
// from the tables that --help prints, in place of the template's ".\" OPTIONS" and
// ".\" ENVIRONMENT" lines.
#include "shell/CommandLine.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

namespace {

// Text as roff reads it: backslashes kept, option dashes as real minus signs.
QString roff(QString text)
{
    return text.replace(QLatin1Char('\\'), QLatin1String("\\e"))
        .replace(QLatin1String("--"), QLatin1String("\\-\\-"));
}

QString optionEntries()
{
    QString entries;
    for (const QCommandLineOption &option : CommandLine::options()) {
        QStringList names;
        for (const QString &name : option.names())
            names << (name.size() == 1 ? QStringLiteral("\\fB\\-%1\\fR")
                                       : QStringLiteral("\\fB\\-\\-%1\\fR"))
                         .arg(QString(name).replace(QLatin1Char('-'), QLatin1String("\\-")));
        QString heading = names.join(QLatin1String(", "));
        if (!option.valueName().isEmpty())
            heading += QStringLiteral(" \\fI%1\\fR").arg(option.valueName());
        entries += QStringLiteral(".TP\n%1\n%2\n").arg(heading, roff(option.description()));
    }
    return entries;
}

QString environmentEntries()
{
    QString entries;
    for (const CommandLine::Variable &variable : CommandLine::environment())
        entries += QStringLiteral(".TP\n.B %1\n%2\n").arg(variable.name,
                                                         roff(variable.description));
    return entries;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("Usage: orvane-manual-page TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "orvane-manual-page: cannot read %s\n", argv[1]);
        return 1;
    }
    QString page = QString::fromUtf8(input.readAll());
    page.replace(QLatin1String(".\\\" OPTIONS\n"), optionEntries());
    page.replace(QLatin1String(".\\\" ENVIRONMENT\n"), environmentEntries());

    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Text)
        || output.write(page.toUtf8()) < 0 || !output.commit()) {
        std::fprintf(stderr, "orvane-manual-page: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
