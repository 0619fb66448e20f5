/*
 * Tests StateFile, which keeps one line of text in a file reached through a file-store interface;
 * write returns an optional RuntimeError that is empty on success. The line is written with CRLF
 * and read back as the first line without its break. When the file cannot be written, the line is
 * kept in memory for the run and the failure is reported only once, until a write succeeds again.
 */
#include "shell/StateFile.h"

#include "MemoryFiles.h"
#include "shell/ErrorNumbers.h"
#include "shell/LocalPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(StateFile, OneLineWithCrLfReadBackWithoutIt)
{
    MemoryFiles files;
    StateFile file(files, LocalPaths(QStringLiteral("/opt/orvane")).timeStampFile());
    // timeStampFile() puts "Time.dmf" in the given folder.
    EXPECT_EQ(file.path(), QStringLiteral("/opt/orvane/Time.dmf"));
    EXPECT_FALSE(file.exists());
    // A missing file reads as empty text.
    EXPECT_EQ(file.read(), QString());

    // An empty optional means the write succeeded, so EXPECT_FALSE checks for no error.
    EXPECT_FALSE(file.write(QStringLiteral("Sun, 13 Dec 2026 09:00:00 GMT")));
    EXPECT_EQ(files.files.value(file.path()), QByteArray("Sun, 13 Dec 2026 09:00:00 GMT\r\n"));
    EXPECT_EQ(file.read(), QStringLiteral("Sun, 13 Dec 2026 09:00:00 GMT"));

    EXPECT_FALSE(file.write(QString()));
    // An empty line is still written, as a bare CRLF.
    EXPECT_EQ(files.files.value(file.path()), QByteArray("\r\n"));
    EXPECT_EQ(file.read(), QString());
}

TEST(StateFile, OnlyTheFirstLineCounts)
{
    const struct
    {
        QByteArray content;
        const char *first;
    } rows[] = { { "", "" },
                 { "first\r\nsecond\r\n", "first" },
                 { "no line break", "no line break" },
                 { "unix\nline\n", "unix" },
                 { "\r\nsecond", "" } };
    for (const auto &row : rows) {
        MemoryFiles files;
        files.files.insert(QStringLiteral("/a/Time.dmf"), row.content);
        EXPECT_EQ(StateFile(files, LocalPaths(QStringLiteral("/a")).timeStampFile()).read(),
                  QString::fromLatin1(row.first))
            << row.content.constData();
    }
}

// A file that will not take its line keeps the line for the run, so that what was recorded is
// what is read back, and says so once, naming the file; a later write that succeeds makes the
// file count again.
TEST(StateFile, AFileThatCannotBeWrittenIsReportedOnceAndItsLineKept)
{
    const struct
    {
        const char *name;
        std::optional<QByteArray> earlier;
    } rows[] = { { "missing", std::nullopt }, { "holding an older line", "older\r\n" } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        MemoryFiles files;
        const QString path = QStringLiteral("/home/user/.orvane/Time.dmf");
        if (row.earlier)
            files.files.insert(path, *row.earlier);
        // Every write to this path fails in the fake store.
        files.failWrites << path;
        StateFile file(files, path);

        const std::optional<RuntimeError> failure = file.write(QStringLiteral("first"));
        ASSERT_TRUE(failure.has_value());
        // The failure carries the path/file access error number, with the path in its description.
        EXPECT_EQ(failure->number(), ErrorNumbers::PathFileAccessError);
        EXPECT_EQ(failure->description(),
                  QStringLiteral("Path/File access error: /home/user/.orvane/Time.dmf could not "
                                 "be written"));
        // The kept line makes the file count as present and is read back, even when nothing is on
        // the disk.
        EXPECT_TRUE(file.exists());
        EXPECT_EQ(file.read(), QStringLiteral("first"));

        // A second failing write reports nothing but still replaces the kept line, and the disk
        // keeps what it had.
        EXPECT_FALSE(file.write(QStringLiteral("second")));
        EXPECT_EQ(file.read(), QStringLiteral("second"));
        EXPECT_EQ(files.files.value(path, "(none)"), row.earlier.value_or("(none)"));

        files.failWrites.clear();
        EXPECT_FALSE(file.write(QStringLiteral("third")));
        files.files.insert(path, "changed on the disk\r\n");
        // After a successful write, reads come from the disk again, so outside changes are seen.
        EXPECT_EQ(file.read(), QStringLiteral("changed on the disk"));
    }
}

} // namespace
