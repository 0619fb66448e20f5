#include "platform/qt/ProcessWorkingSet.h"

#include <QByteArrayList>
#include <QFile>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

// Time enough for the reading pane's renderer to end after its page was let go: pages it shares
// with the program are only given back once it has.
constexpr int trimDelayMs = 10 * 1000;

} // namespace

ProcessWorkingSet::ProcessWorkingSet()
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(trimDelayMs);
    QObject::connect(&m_delay, &QTimer::timeout, [] { trim(); });
}

void ProcessWorkingSet::trimSoon()
{
    if (!m_delay.isActive())
        m_delay.start();
}

void ProcessWorkingSet::keep()
{
    m_delay.stop();
}

// MADV_PAGEOUT came with Linux 5.4: system headers older than that go without the trim.
void ProcessWorkingSet::trim()
{
#if defined(Q_OS_LINUX) && defined(MADV_PAGEOUT)
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    // Each line: start-end perms offset device inode path.
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QByteArrayList fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields[1].contains('w') || !fields[5].startsWith('/')
            || fields[5].startsWith("/dev/") || fields[5].startsWith("/memfd:"))
            continue;
        const QByteArrayList range = fields[0].split('-');
        bool startRead = false;
        bool endRead = false;
        const quintptr start = range.value(0).toULongLong(&startRead, 16);
        const quintptr end = range.value(1).toULongLong(&endRead, 16);
        if (startRead && endRead && end > start)
            madvise(reinterpret_cast<void *>(start), end - start, MADV_PAGEOUT);
    }
#endif
}
