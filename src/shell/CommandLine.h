#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

// The program's command line. One table of options and one of environment variables make both
// the --help text and the manual page.
class CommandLine
{
public:
    struct Variable
    {
        QString name;
        QString description;
    };

    // Reads the arguments, the program's path first.
    explicit CommandLine(const QStringList &arguments);

    // What --help or --version asks to be printed, else empty. Unknown options do not hide it:
    // before the application object exists, the toolkit's own options are still among them.
    QString informationText() const { return m_information; }
    // Why the arguments cannot be used (an unknown option, a missing value), else empty.
    QString errorText() const { return m_error; }
    QString appFolder() const { return m_appFolder; }
    QString serviceUrl() const { return m_serviceUrl; }
    // The desktop started the program at login (the option the autostart entry passes).
    bool startedAtLogin() const { return m_startedAtLogin; }
    static QString atLoginArgument();

    static QString description();
    static QList<QCommandLineOption> options();
    static QList<Variable> environment();
    static QString helpText();
    static QString versionText();

private:
    QString m_information;
    QString m_error;
    QString m_appFolder;
    QString m_serviceUrl;
    bool m_startedAtLogin = false;
};

// Prints what --help or --version asks for and returns true; returns false when the program is
// to run. Needs no application object, hence no display.
bool printCommandLineInformation(int argc, char **argv);
