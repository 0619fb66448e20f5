// The Run key's logic, against two INI files standing in for the registry's keys.
#include "platform/qt/RunKeyLoginStart.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each row sets up the Run entry and the approval value and checks the box as first read. It then
// turns the setting on and off, checking both enabled() and the Run entry itself.
TEST(RunKeyLoginStart, TheBoxAgainstTheRunKeyAndItsApproval)
{
    const struct
    {
        const char *name;
        // Whether the Run entry exists beforehand. It holds a different program path than the
        // command below, yet the "ours" row reads as shown, so enabled() goes by the entry's
        // presence, not its value.
        bool inRunKey;
        // Empty: no approval value; else its first byte.
        QByteArray approval;
        bool shown;
    } rows[] = {
        { "none", false, {}, false },
        { "ours", true, {}, true },
        { "approved", true, QByteArray("\x02\0\0\0", 4), true },
        { "switched off in the system's settings", true, QByteArray("\x03\0\0\0", 4), false },
        { "an approval without a value", false, QByteArray("\x02\0\0\0", 4), false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        const QString run = folder.filePath(QStringLiteral("run.ini"));
        const QString approved = folder.filePath(QStringLiteral("approved.ini"));
        if (row.inRunKey)
            QSettings(run, QSettings::IniFormat).setValue("Orvane", "\"C:\\other\\orvane.exe\"");
        // The approval value is written only for rows that give one; an approval alone, without a
        // Run entry, reads as not shown.
        if (!row.approval.isEmpty())
            QSettings(approved, QSettings::IniFormat).setValue("Orvane", row.approval);
        const QString command = RunKeyLoginStart::command(
            QStringLiteral("C:/Program Files/Orvane/orvane.exe"), { QStringLiteral("--at-login") });
        RunKeyLoginStart loginStart(QStringLiteral("Orvane"), command, QSettings::IniFormat, run,
                                    approved);
        EXPECT_EQ(loginStart.enabled(), row.shown);

        // enabled() must read true after this in every row, including the one whose approval value
        // kept the box off at first.
        ASSERT_TRUE(loginStart.setEnabled(true));
        EXPECT_TRUE(loginStart.enabled());
        EXPECT_EQ(QSettings(run, QSettings::IniFormat).value("Orvane").toString(), command);
        ASSERT_TRUE(loginStart.setEnabled(false));
        EXPECT_FALSE(loginStart.enabled());
        EXPECT_FALSE(QSettings(run, QSettings::IniFormat).contains("Orvane"));
    }
}

TEST(RunKeyLoginStart, TheProgramIsQuotedInTheSystemsForm)
{
    EXPECT_EQ(RunKeyLoginStart::command(QStringLiteral("C:/Program Files/Orvane/orvane.exe"),
                                        { QStringLiteral("--at-login") }),
              QDir::toNativeSeparators(QStringLiteral("\"C:/Program Files/Orvane/orvane.exe\""))
                  + QStringLiteral(" --at-login"));
}

} // namespace
