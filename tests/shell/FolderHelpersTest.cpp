/*
 * Tests FolderHelpers, which holds references to the shared system folder and PDF download path, a
 * file store, a message box, a special-folder lookup and the error trap. MakeFolder creates a
 * folder, retrying and reporting when creation fails; ResolveSystemFolder and
 * ResolveArticlesFolder fill the shared strings from the special-folder lookup. Because the
 * helpers write through references, the results appear directly in the fixture's state.
 */
#include "shell/FolderHelpers.h"

#include "ShellFixture.h"

#include <gtest/gtest.h>

namespace {

struct FolderFixture : ShellFixture
{
    // The base fixture is constructed before this member, so every reference taken here is to a
    // live object in the same fixture.
    FolderHelpers helpers { state.SystemFolder,  state.preferences.PDFDownloadPath,
                            fake.files,          fake.messages,
                            fake.specialFolders, trap };
};

// A file store whose folder creation always fails and counts each attempt.
class RefusingFiles : public MemoryFiles
{
public:
    bool createFolder(const QString &) override
    {
        ++attempts;
        return false;
    }
    int attempts = 0;
};

TEST(FolderHelpers, MakeFolderGivesUpAfterThreeAttemptsAndReportsIt)
{
    ShellFixture f;
    RefusingFiles files;
    FolderHelpers helpers(f.state.SystemFolder, f.state.preferences.PDFDownloadPath, files,
                          f.fake.messages, f.fake.specialFolders, f.trap);

    helpers.MakeFolder(QStringLiteral("/opt/orvane/downloads"));

    // MakeFolder tries three times, showing a message after each failed attempt, and then reports
    // the failure once through the trap under "MakeFolder".
    EXPECT_EQ(files.attempts, 3);
    EXPECT_EQ(f.fake.messages.shown.size(), 3);
    EXPECT_EQ(f.fake.messages.shown[0].text, QStringLiteral("Error creating Directory"));
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("MakeFolder"));
    EXPECT_EQ(f.errorWindow.opened, 1);
}

TEST(FolderHelpers, AFileInTheFolderPlaceIsReportedOnceWithItsPath)
{
    FolderFixture f;
    f.fake.files.files.insert(QStringLiteral("/opt/orvane/downloads"), "not a folder");

    // The path carries a trailing slash; the message names it without one.
    f.helpers.MakeFolder(QStringLiteral("/opt/orvane/downloads/"));

    ASSERT_EQ(f.fake.messages.shown.size(), 1);
    EXPECT_TRUE(
        f.fake.messages.shown[0].text.startsWith(QStringLiteral("Error creating Directory")));
    EXPECT_TRUE(f.fake.messages.shown[0].text.endsWith(QStringLiteral("/opt/orvane/downloads")));
    // A file already in the way gets one message and no retries or error window, and the file is
    // left untouched.
    EXPECT_EQ(f.errorWindow.opened, 0);
    EXPECT_EQ(f.fake.files.files.value(QStringLiteral("/opt/orvane/downloads")), "not a folder");
}

TEST(FolderHelpers, MakeFolderCreatesAMissingFolderSilently)
{
    FolderFixture f;
    f.helpers.MakeFolder(QStringLiteral("/opt/orvane/downloads"));
    EXPECT_TRUE(f.fake.files.isFolder(QStringLiteral("/opt/orvane/downloads")));
    EXPECT_TRUE(f.fake.messages.shown.isEmpty());
}

TEST(FolderHelpers, ArticlesFolderIsCreatedOnceAndUsedBothTimes)
{
    FolderFixture f;
    f.helpers.ResolveArticlesFolder();
    const QString first = f.state.preferences.PDFDownloadPath;
    f.helpers.ResolveArticlesFolder();

    // The folder is "Maravel Articles" under the fake documents folder; the second call reuses it
    // rather than creating another.
    EXPECT_EQ(first, QStringLiteral("/home/ada/Documents/Maravel Articles"));
    EXPECT_EQ(f.state.preferences.PDFDownloadPath, first);
    EXPECT_TRUE(f.fake.files.isFolder(first));
    // The resolved path lives only in the preferences in memory; nothing is written to the
    // settings store.
    EXPECT_TRUE(f.fake.settings.writes.isEmpty());

    // A file of that name counts as the folder too.
    FolderFixture g;
    g.fake.files.files.insert(QStringLiteral("/home/ada/Documents/Maravel Articles"), "x");
    g.helpers.ResolveArticlesFolder();
    // A file of that name is accepted as the path, and no folder is created over it.
    EXPECT_EQ(g.state.preferences.PDFDownloadPath, first);
    EXPECT_FALSE(g.fake.files.isFolder(first));
}

TEST(FolderHelpers, FailedQueriesSayWhyAndChangeNothing)
{
    using Status = SpecialFolders::Status;
    const struct
    {
        Status status;
        const char *message;
    } rows[] = { { Status::DoesNotExist, "The folder does not exist" },
                 { Status::InvalidFolder, "An invalid folder ID was specified" },
                 { Status::Failed, nullptr } };
    for (const auto &row : rows) {
        FolderFixture f;
        f.fake.specialFolders.system = { row.status, QString() };
        f.fake.specialFolders.documents = { row.status, QString() };
        f.state.preferences.PDFDownloadPath = QStringLiteral("/kept");

        f.helpers.ResolveSystemFolder();
        f.helpers.ResolveArticlesFolder();

        // Every failure leaves SystemFolder empty and the previous download path in place.
        EXPECT_TRUE(f.state.SystemFolder.isEmpty());
        EXPECT_EQ(f.state.preferences.PDFDownloadPath, QStringLiteral("/kept"));
        if (row.message) {
            ASSERT_EQ(f.fake.messages.shown.size(), 2);
            EXPECT_EQ(f.fake.messages.shown[0].text, QString::fromLatin1(row.message));
        } else {
            EXPECT_TRUE(f.fake.messages.shown.isEmpty());
        }
    }

    FolderFixture ok;
    ok.helpers.ResolveSystemFolder();
    // On success the path is taken from the fake lookup's default system folder.
    EXPECT_EQ(ok.state.SystemFolder, QStringLiteral("/home/ada/.local/share/Orvane/components"));
}

} // namespace
