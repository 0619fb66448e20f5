#include "platform/qt/AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString atLogin = QStringLiteral("--at-login");

QString read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void write(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// What desktop-file-validate says of the entry: nothing when it is clean.
QString validation(const QString &path)
{
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), { path });
    if (!validate.waitForFinished(10000))
        return QStringLiteral("desktop-file-validate did not finish");
    return QString::fromUtf8(validate.readAll())
        + (validate.exitCode() == 0 ? QString()
                                    : QStringLiteral("exit %1").arg(validate.exitCode()));
}

struct EntryFolder
{
    EntryFolder()
    {
        program = folder.filePath(QStringLiteral("Orvane build/bin/orvane"));
        write(program, "#!/bin/sh\n");
        entryFile = folder.filePath(QStringLiteral("config/autostart/example.test.Orvane.desktop"));
    }

    AutostartEntry entry() const { return AutostartEntry(entryFile, program, { atLogin }); }

    QTemporaryDir folder;
    QString program;
    QString entryFile;
};

// The check box shows the entry on disk, as the desktop reads it; checked and OK writes the
// program's own entry, unchecked and OK removes whatever is there.
TEST(AutostartEntry, TheBoxAgainstEntriesOnDisk)
{
    const struct
    {
        const char *name;
        // Empty: no entry; a path of its own: what lies there instead.
        QByteArray onDisk;
        bool folderIsAFile;
        bool shown;
        bool canBeWritten;
    } rows[] = {
        { "none", {}, false, false, true },
        { "another program's form of ours",
          "[Desktop Entry]\nType=Application\nName=Orvane\nExec=orvane --at-login\n", false, true,
          true },
        { "hidden by the desktop's settings",
          "[Desktop Entry]\nType=Application\nName=Orvane\nExec=orvane\nHidden=true\n", false,
          false, true },
        { "disabled by the desktop's settings",
          "[Desktop Entry]\nType=Application\nName=Orvane\nExec=orvane\n"
          "X-GNOME-Autostart-enabled=false\n",
          false, false, true },
        { "switched off only in another group",
          "[Desktop Entry]\nType=Application\nExec=orvane\n[Desktop Action x]\nHidden=true\n",
          false, true, true },
        { "no desktop entry at all", "Hidden=false\n", false, false, true },
        { "a folder that cannot be read or made", {}, true, false, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EntryFolder f;
        if (row.folderIsAFile)
            write(QFileInfo(f.entryFile).path(), "not a folder");
        else if (!row.onDisk.isEmpty())
            write(f.entryFile, row.onDisk);
        AutostartEntry entry = f.entry();
        EXPECT_EQ(entry.enabled(), row.shown);

        EXPECT_EQ(entry.setEnabled(true), row.canBeWritten);
        EXPECT_EQ(entry.enabled(), row.canBeWritten);
        if (row.canBeWritten) {
            EXPECT_EQ(validation(f.entryFile), QString());
            EXPECT_TRUE(read(f.entryFile)
                            .contains(QStringLiteral("\nExec=\"%1\" --at-login\n").arg(f.program)));
        }

        EXPECT_TRUE(entry.setEnabled(false));
        EXPECT_FALSE(QFileInfo::exists(f.entryFile));
        EXPECT_FALSE(entry.enabled());
    }
}

TEST(AutostartEntry, ExecQuotesWhatTheDesktopWouldSplitOrExpand)
{
    const struct
    {
        const char *program;
        const char *exec;
    } rows[] = {
        { "/usr/bin/orvane", "/usr/bin/orvane --at-login" },
        { "/home/ada/Orvane build/orvane", "\"/home/ada/Orvane build/orvane\" --at-login" },
        { "/opt/$HOME/\"x\"/orvane", "\"/opt/\\\\$HOME/\\\\\"x\\\\\"/orvane\" --at-login" },
        { "/opt/100%/orvane", "/opt/100%%/orvane --at-login" },
        { "/opt/a\\b/orvane", "\"/opt/a\\\\\\\\b/orvane\" --at-login" },
    };
    for (const auto &row : rows)
        EXPECT_EQ(AutostartEntry::execLine(QString::fromUtf8(row.program), { atLogin }),
                  QString::fromUtf8(row.exec))
            << row.program;
}

// desktop-file-validate takes the quoting of a path with every character that needs it.
TEST(AutostartEntry, AnAwkwardPathStillValidates)
{
    EntryFolder f;
    const QString program = f.folder.filePath(QStringLiteral("a \"$b\" 100% c\\d/orvane"));
    write(program, "#!/bin/sh\n");
    AutostartEntry entry(f.entryFile, program, { atLogin });
    ASSERT_TRUE(entry.setEnabled(true));
    EXPECT_EQ(validation(f.entryFile), QString());
}

TEST(AutostartEntry, ThePackagedCommandOnlyWhenItIsTheRunningProgram)
{
    EntryFolder f;
    const QString elsewhere = f.folder.filePath(QStringLiteral("elsewhere/orvane"));
    write(elsewhere, "#!/bin/sh\n");
    EXPECT_EQ(AutostartEntry::programFor(false, f.program, QStringLiteral("sh")), f.program);
    // "sh" on the path is not the running program.
    EXPECT_EQ(AutostartEntry::programFor(true, elsewhere, QStringLiteral("sh")), elsewhere);
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sh"));
    ASSERT_FALSE(shell.isEmpty());
    EXPECT_EQ(AutostartEntry::programFor(true, shell, QStringLiteral("sh")), shell);
}

} // namespace
