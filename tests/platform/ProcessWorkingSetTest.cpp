#include "platform/qt/ProcessWorkingSet.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <unistd.h>

namespace {

// The resident size in KiB of the mapping that starts at `start`, as the system counts it.
int residentKib(const uchar *start)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = QByteArray::number(quintptr(start), 16) + '-';
    bool inMapping = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (line.startsWith(header))
            inMapping = true;
        else if (inMapping && line.startsWith("Rss:"))
            return line.mid(4).trimmed().split(' ').value(0).toInt();
    }
    return -1;
}

// A read-only file the program has read through is no longer resident once trimmed. The file
// lies beside the test on a disk, since files in memory-backed folders cannot be paged out.
TEST(ProcessWorkingSet, TrimmingPagesOutReadOnlyFileMappings)
{
    QTemporaryDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/trim-XXXXXX"));
    QFile file(folder.filePath(QStringLiteral("data.bin")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = 4 * 1024 * 1024;
    ASSERT_EQ(file.write(QByteArray(size, 'x')), size);
    ASSERT_TRUE(file.flush());
    // Pages still to be written to the disk cannot be given back.
    ASSERT_EQ(fsync(file.handle()), 0);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const uchar *pages = file.map(0, size);
    ASSERT_NE(pages, nullptr);
    int sum = 0;
    for (qint64 offset = 0; offset < size; offset += 4096)
        sum += pages[offset];
    ASSERT_EQ(sum, 'x' * int(size / 4096));
    ASSERT_GE(residentKib(pages), 4000);

    ProcessWorkingSet::trim();

    EXPECT_LT(residentKib(pages), 400);
    EXPECT_EQ(pages[size - 1], 'x');
}

} // namespace
#endif
