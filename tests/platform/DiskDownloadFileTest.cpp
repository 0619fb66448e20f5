#include "platform/qt/DiskDownloadFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Bytes that differ from piece to piece, so that a piece out of place shows.
QByteArray numbered(qsizetype size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed * 7) % 251);
    return bytes;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

constexpr qsizetype kib = 1024;

// Whatever the sizes of the pieces, small ones held back and large ones written at once, the
// file holds them all in order once finished.
TEST(DiskDownloadFile, HoldsEveryPieceInOrderOnceFinished)
{
    const struct
    {
        const char *name;
        QList<qsizetype> pieces;
    } cases[] = {
        { "one byte", { 1 } },
        { "small pieces", { 16 * kib, 16 * kib, 1, 64 * kib, 7 } },
        { "small pieces past a block", QList<qsizetype>(40, 64 * kib - 3) },
        { "large after small", { 10, 3 * 1024 * kib, 5, 1024 * kib } },
        { "large ones only", { 1024 * kib, 1024 * kib, 256 * kib } },
        { "block-sized after held bytes", { 255 * kib, 256 * kib, 1 * kib, 256 * kib } },
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("OrvaneUpdate.exe"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DiskDownloadFile file;
        ASSERT_TRUE(file.create(path));
        QByteArray expected;
        for (qsizetype size : c.pieces) {
            const QByteArray piece = numbered(size, int(expected.size() % 1000));
            ASSERT_TRUE(file.append(piece));
            expected += piece;
        }
        EXPECT_TRUE(file.finish(expected.size()));
        EXPECT_EQ(contentOf(path), expected);
    }
}

TEST(DiskDownloadFile, FinishesOnlyAtTheExpectedSize)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("OrvaneUpdate.exe"));
    for (qsizetype expected : { qsizetype(99), qsizetype(101) }) {
        DiskDownloadFile file;
        ASSERT_TRUE(file.create(path));
        ASSERT_TRUE(file.append(numbered(100, 1)));
        EXPECT_FALSE(file.finish(expected));
    }
    DiskDownloadFile closed;
    EXPECT_FALSE(closed.append("x"));
    EXPECT_FALSE(closed.finish(0));
}

// A discarded download leaves no file, and the bytes it held back do not reach the next one.
TEST(DiskDownloadFile, ADiscardedDownloadLeavesNothingBehind)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("OrvaneUpdate.exe"));
    DiskDownloadFile file;
    ASSERT_TRUE(file.create(path));
    ASSERT_TRUE(file.append(numbered(300 * kib, 1)));
    ASSERT_TRUE(file.append("held back"));
    file.discard();
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(file.create(path));
    ASSERT_TRUE(file.append("fresh"));
    EXPECT_TRUE(file.finish(5));
    EXPECT_EQ(contentOf(path), QByteArray("fresh"));
}

} // namespace
