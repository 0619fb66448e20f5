/*
 * Tests OldVersionCheck against the fake files, message box and launcher of a fresh ShellFixture
 * per case. The cases show that FindUninstaller matches, with exact case, a file whose name holds
 * the stem and ".exe", and that it returns "NOT HERE" otherwise. CheckForOldVersion asks only when
 * an uninstaller exists and starts it only on Yes, and the status line ends at "Orvane Ready..."
 * whether or not one was found.
 */
#include "update/OldVersionCheck.h"

#include "ShellFixture.h"

#include <gtest/gtest.h>

namespace {

const QString oldFolder = QStringLiteral("/opt/Maravel");

struct OldVersion : ShellFixture
{
    // Stores a placeholder file of that name in the old folder.
    void put(const char *name) { fake.files.files.insert(oldFolder + '/' + name, "program"); }

    // Built after the base fixture, so the fakes it refers to already exist.
    OldVersionCheck check { oldFolder, fake.files, fake.messages, fake.launcher,
                            fake.pump, status,     trap };
};

TEST(OldVersionCheck, FindsOnlyAnUninstallerNamedExactly)
{
    const struct
    {
        const char *file;
        const char *found;
    } cases[] = {
        { "UnInstall.exe", "UnInstall.exe" },
        { "OrvaneUnInstaller.exe.bak", "OrvaneUnInstaller.exe.bak" },
        { "uninstall.exe", "NOT HERE" },
        { "UnInstall.EXE", "NOT HERE" },
        { "UnInstall.txt", "NOT HERE" },
    };
    for (const auto &c : cases) {
        OldVersion f;
        // A second, unrelated file is present in every case, so the search must choose among
        // several files.
        f.put("readme.txt");
        f.put(c.file);
        EXPECT_EQ(f.check.FindUninstaller(QStringLiteral("  /opt/Maravel  "),
                                          QStringLiteral("UnInstall")),
                  QLatin1String(c.found))
            << c.file;
    }

    // A folder of that name is no uninstaller.
    OldVersion folder;
    // A folder, not a file, carries the uninstaller's name.
    folder.fake.files.folders.insert(oldFolder + QStringLiteral("/UnInstall.exe"));
    EXPECT_EQ(folder.check.FindUninstaller(oldFolder, QStringLiteral("UnInstall")),
              QStringLiteral("NOT HERE"));
}

TEST(OldVersionCheck, AsksAndStartsTheUninstallerOnYesOnly)
{
    OldVersion yes;
    yes.put("UnInstall.exe");
    yes.fake.messages.answers = { MessageBox::Yes };
    yes.check.CheckForOldVersion();
    ASSERT_EQ(yes.fake.messages.shown.size(), 1);
    EXPECT_EQ(yes.fake.messages.shown[0].title, QStringLiteral("UnInstall Older Version"));
    EXPECT_EQ(yes.fake.messages.shown[0].text,
              QStringLiteral("An outdated version of the Orvane Alert software has been detected. "
                             "Would you like to uninstall it now?\r\nNOTE: This will not affect "
                             "your new software or access account"));
    ASSERT_EQ(yes.fake.launcher.started.size(), 1);
    // The launched path is the folder joined to the file name.
    EXPECT_EQ(yes.fake.launcher.started[0].first, oldFolder + QStringLiteral("/UnInstall.exe"));
    EXPECT_EQ(yes.statusView.text, QStringLiteral("Orvane Ready..."));

    // No still shows the question once but starts nothing.
    OldVersion no;
    no.put("UnInstall.exe");
    no.fake.messages.answers = { MessageBox::No };
    no.check.CheckForOldVersion();
    EXPECT_EQ(no.fake.messages.shown.size(), 1);
    EXPECT_TRUE(no.fake.launcher.started.isEmpty());

    // With no uninstaller, no question is shown and the status is still set.
    OldVersion none;
    none.check.CheckForOldVersion();
    EXPECT_TRUE(none.fake.messages.shown.isEmpty());
    EXPECT_EQ(none.statusView.text, QStringLiteral("Orvane Ready..."));
}

} // namespace
