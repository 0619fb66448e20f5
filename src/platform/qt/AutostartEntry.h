#pragma once

#include "platform/LoginStart.h"

#include <QString>
#include <QStringList>

// The login start as an XDG autostart entry: a desktop entry in the user's autostart folder,
// named after the program's desktop id, which the desktop runs at login. Desktop settings tools
// switch such an entry off with "Hidden=true" or "X-GNOME-Autostart-enabled=false".
class AutostartEntry : public LoginStart
{
public:
    // `file` is the entry; the desktop runs `program` (an absolute path) with `arguments`.
    AutostartEntry(QString file, QString program, QStringList arguments);

    // `$XDG_CONFIG_HOME/autostart/<desktopId>.desktop`.
    static QString fileFor(const QString &desktopId);
    // The program the entry starts: the command on the path when it is the running program (a
    // packaged install), else the running program's own absolute path.
    static QString programFor(bool packaged, const QString &runningProgram,
                              const QString &commandName);
    // The entry's Exec value: the program and its arguments, quoted and escaped as desktop
    // entries want them.
    static QString execLine(const QString &program, const QStringList &arguments);

    bool enabled() const override;
    bool setEnabled(bool enabled) override;

private:
    QByteArray contents() const;

    const QString m_file;
    const QString m_program;
    const QStringList m_arguments;
};
