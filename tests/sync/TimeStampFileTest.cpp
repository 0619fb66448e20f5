/*
 * Checks the one-line time stamp file over in-memory files. Its path comes from LocalPaths. A
 * write stores the text followed by CRLF, and a read returns only the first line without its line
 * ending, or empty text when the file is missing or empty.
 */
#include "sync/TimeStampFile.h"

#include "MemoryFiles.h"
#include "shell/LocalPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeStampFile, OneLineWithCrLfReadBackWithoutIt)
{
    MemoryFiles files;
    TimeStampFile file(files, LocalPaths(QStringLiteral("/opt/orvane")).timeStampFile());
    EXPECT_EQ(file.path(), QStringLiteral("/opt/orvane/Time.dmf"));
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(file.read(), QString());

    ASSERT_TRUE(file.write(QStringLiteral("Sun, 13 Dec 2026 09:00:00 GMT")));
    EXPECT_EQ(files.files.value(file.path()), QByteArray("Sun, 13 Dec 2026 09:00:00 GMT\r\n"));
    EXPECT_EQ(file.read(), QStringLiteral("Sun, 13 Dec 2026 09:00:00 GMT"));

    // Writing empty text still leaves a lone CRLF, so the file exists yet reads back empty.
    ASSERT_TRUE(file.write(QString()));
    EXPECT_EQ(files.files.value(file.path()), QByteArray("\r\n"));
    EXPECT_EQ(file.read(), QString());
}

// Rows cover no content, CRLF and bare LF breaks, text with no break (all of it is the line) and a
// leading CRLF (an empty first line).
TEST(TimeStampFile, OnlyTheFirstLineCounts)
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
        EXPECT_EQ(TimeStampFile(files, LocalPaths(QStringLiteral("/a")).timeStampFile()).read(),
                  QString::fromLatin1(row.first))
            << row.content.constData();
    }
}

} // namespace
