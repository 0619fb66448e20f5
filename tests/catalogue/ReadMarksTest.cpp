/*
 * Tests ReadMarks, which follows which reports of the recent and archive catalogue readings are
 * unread, and ReportMarks, which keeps those marks in a file and signals changes. A report comes
 * in as unread only when a reading shows it after an earlier recent reading. Marks go through
 * toText and fromText across a restart; nextUnread gives the walking order, and arrivals gives the
 * latest unread news. Each test drives readings and marks, then reads back the unread list, the
 * count or the file.
 */
#include "catalogue/ReadMarks.h"

#include "MemoryFiles.h"
#include "catalogue/ReportMarks.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Catalogue = ReadMarks::Catalogue;

// "12 a" is report a.asp of the 12th of December 2026.
ReportId report(const char *text)
{
    // Splits at the space: the number is the day in December 2026, and the word gets .asp
    // appended.
    const QStringList parts = QString::fromLatin1(text).split(QLatin1Char(' '));
    return { QDate(2026, 12, parts.at(0).toInt()), parts.at(1) + QStringLiteral(".asp") };
}

QList<ReportId> reports(std::initializer_list<const char *> texts)
{
    QList<ReportId> list;
    for (const char *text : texts)
        list << report(text);
    return list;
}

// The unread reports, in the order "Next Unread Report" walks them: opened one after another.
std::string unreadInOrder(ReadMarks marks)
{
    // The marks are taken by value, so this empties only a copy. Each report found is marked read,
    // so the loop ends when nextUnread has none, giving a list such as 15 e,15 f.
    std::string text;
    while (const std::optional<ReportId> next = marks.nextUnread()) {
        text += (text.empty() ? "" : ",") + std::to_string(next->Day.day()) + " "
            + next->FileName.section(QLatin1Char('.'), 0, 0).toStdString();
        marks.markRead(*next);
    }
    return text;
}

// A restart: the marks go through their file, and the catalogues are read again.
void restart(ReadMarks &marks)
{
    // Everything the next run knows comes from toText, so a round trip through the text stands for
    // closing and reopening.
    marks = ReadMarks::fromText(marks.toText());
}

// The recent catalogue holds the 8th to the 14th, the archive the days before.
const QList<ReportId> recent = reports({ "14 a", "14 b", "13 a", "8 c" });
const QList<ReportId> archive = reports({ "7 a", "6 b", "1 c" });

TEST(ReadMarks, FollowTheDayOfASubscriber)
{
    const struct
    {
        const char *name;
        std::function<void(ReadMarks &)> events;
        const char *unread;
    } cases[] = {
        { "the first load counts as read",
          [](ReadMarks &m) {
              m.catalogueRead(Catalogue::Recent, recent);
              m.catalogueRead(Catalogue::Archive, archive);
          },
          "" },
        { "a publication in the recent catalogue is unread",
          [](ReadMarks &m) {
              m.catalogueRead(Catalogue::Recent, recent);
              m.catalogueRead(Catalogue::Recent,
                              reports({ "14 a", "14 b", "14 d", "13 a", "8 c" }));
          },
          "14 d" },
        { "a new day is unread",
          [](ReadMarks &m) {
              m.catalogueRead(Catalogue::Recent, recent);
              m.catalogueRead(Catalogue::Recent,
                              reports({ "15 e", "14 a", "14 b", "13 a", "8 c" }));
          },
          "15 e" },
        { "a publication in the archive is unread",
          [](ReadMarks &m) {
              m.catalogueRead(Catalogue::Recent, recent);
              m.catalogueRead(Catalogue::Archive, archive);
              m.catalogueRead(Catalogue::Archive, reports({ "8 f", "7 a", "6 b", "1 c" }));
          },
          "8 f" },
        { "the archive read first and alone starts nothing",
          [](ReadMarks &m) {
              // Archive readings alone set no baseline: 7 f, new in the second archive reading,
              // stays read, and the later recent reading is still a first load.
              m.catalogueRead(Catalogue::Archive, archive);
              m.catalogueRead(Catalogue::Archive, reports({ "7 a", "7 f", "6 b", "1 c" }));
              m.catalogueRead(Catalogue::Recent, recent);
          },
          "" },
        { "opening marks read",
          [](ReadMarks &m) {
              m.catalogueRead(Catalogue::Recent, recent);
              m.catalogueRead(Catalogue::Recent, reports({ "15 e", "15 f", "14 a", "14 b" }));
              m.markRead(report("15 e"));
          },
          "15 f" },
        { "marking unread, also a report of the first load",
          [](ReadMarks &m) {
              m.catalogueRead(Catalogue::Recent, recent);
              m.catalogueRead(Catalogue::Archive, archive);
              m.markUnread(report("6 b"));
              m.markUnread(report("13 a"));
          },
          "13 a,6 b" },
        { "mark all",
          [](ReadMarks &m) {
              m.catalogueRead(Catalogue::Recent, recent);
              m.catalogueRead(Catalogue::Recent, reports({ "15 e", "15 f", "14 a" }));
              m.markUnread(report("14 a"));
              m.markAllRead();
          },
          "" },
        { "unread survives a restart, read stays read",
          [](ReadMarks &m) {
              m.catalogueRead(Catalogue::Recent, recent);
              const QList<ReportId> later = reports({ "15 e", "15 f", "14 a", "14 b", "13 a" });
              m.catalogueRead(Catalogue::Recent, later);
              m.markRead(report("15 f"));
              restart(m);
              // After the restart the same recent list counts as already seen, so only 15 e, which
              // was unread before, is unread again.
              m.catalogueRead(Catalogue::Recent, later);
              m.catalogueRead(Catalogue::Archive, archive);
          },
          "15 e" },
        { "what was published while the program was closed is unread",
          [](ReadMarks &m) {
              m.catalogueRead(Catalogue::Recent, recent);
              restart(m);
              // The file holds what the first run saw, so 16 g, published after it, is new even
              // though this is the run's first reading.
              m.catalogueRead(Catalogue::Recent,
                              reports({ "16 g", "14 a", "14 b", "13 a", "8 c" }));
          },
          "16 g" },
        { "a day moving from the recent catalogue to the archive stays read",
          [](ReadMarks &m) {
              m.catalogueRead(Catalogue::Recent, recent);
              m.catalogueRead(Catalogue::Archive, archive);
              restart(m);
              // 8 c has left recent and turns up in the archive already read, so only 15 e is new.
              m.catalogueRead(Catalogue::Recent, reports({ "15 e", "14 a", "14 b", "13 a" }));
              m.catalogueRead(Catalogue::Archive, reports({ "8 c", "7 a", "6 b", "1 c" }));
          },
          "15 e" },
        { "next unread: the recent catalogue first, newest day first, then the archive",
          [](ReadMarks &m) {
              m.catalogueRead(Catalogue::Recent, recent);
              m.catalogueRead(Catalogue::Archive, archive);
              m.markUnread(report("7 a"));
              m.markUnread(report("1 c"));
              // Recent comes before archive and newer days come first, whatever order the
              // catalogue lists them in. Here 13 h is new in this reading, and 7 a and 1 c were
              // marked unread.
              m.catalogueRead(Catalogue::Recent,
                              reports({ "13 a", "13 h", "15 e", "15 f", "14 a", "8 c" }));
          },
          "15 e,15 f,13 h,7 a,1 c" },
        { "a report that leaves every catalogue is dropped",
          [](ReadMarks &m) {
              m.catalogueRead(Catalogue::Recent, recent);
              m.catalogueRead(Catalogue::Archive, archive);
              m.catalogueRead(Catalogue::Recent, reports({ "15 e", "15 f", "14 a" }));
              m.markUnread(report("1 c"));
              // 15 e and 1 c are in neither the last recent nor the last archive reading, so both
              // are dropped.
              m.catalogueRead(Catalogue::Recent, reports({ "15 f", "14 a" }));
              m.catalogueRead(Catalogue::Archive, reports({ "7 a" }));
          },
          "15 f" },
        { "a report kept for a catalogue not read again yet stays",
          [](ReadMarks &m) {
              m.catalogueRead(Catalogue::Recent, recent);
              m.catalogueRead(Catalogue::Archive, archive);
              m.markUnread(report("6 b"));
              restart(m);
              // Only recent is read after the restart, so 6 b, an archive report, keeps its mark
              // until the archive is read again.
              m.catalogueRead(Catalogue::Recent, recent);
          },
          "6 b" },
    };
    for (const auto &c : cases) {
        ReadMarks marks;
        c.events(marks);
        EXPECT_EQ(unreadInOrder(marks), c.unread) << c.name;
        const QString expected = QString::fromLatin1(c.unread);
        // The expected count is the number of comma-separated names, or 0 for an empty list.
        EXPECT_EQ(marks.unreadCount(),
                  expected.isEmpty() ? 0 : expected.count(QLatin1Char(',')) + 1)
            << c.name;
    }
}

// What an alert announces: the latest reading's new reports that are still unread.
TEST(ReadMarks, ArrivalsAreTheLatestNewsStillUnread)
{
    ReadMarks marks;
    marks.catalogueRead(Catalogue::Recent, recent);
    marks.catalogueRead(Catalogue::Archive, archive);
    EXPECT_TRUE(marks.arrivals().isEmpty()) << "the first load announces nothing";

    marks.catalogueRead(Catalogue::Recent, reports({ "15 e", "16 f", "14 a", "14 b", "13 a" }));
    marks.catalogueRead(Catalogue::Archive, archive);
    // An archive reading that brings nothing new leaves the arrivals as they were, listed newest
    // day first.
    EXPECT_EQ(marks.arrivals(), reports({ "16 f", "15 e" })) << "kept by a reading with none";

    marks.markRead(report("16 f"));
    EXPECT_EQ(marks.arrivals(), reports({ "15 e" }));

    marks.catalogueRead(Catalogue::Recent, reports({ "17 g", "16 f", "15 e", "14 a" }));
    // A reading with something new replaces the arrivals: 15 e is still unread but no longer
    // announced.
    EXPECT_EQ(marks.arrivals(), reports({ "17 g" }));
}

TEST(ReadMarks, AFileThatIsNotWhollyMarksGivesNoneAndTheNextReadingStartsAfresh)
{
    ReadMarks good;
    good.catalogueRead(Catalogue::Recent, recent);
    good.catalogueRead(Catalogue::Recent, reports({ "15 e", "14 a" }));
    const QByteArray text = good.toText();
    // The bad texts below are derived from this valid one, which must first read back equal.
    ASSERT_EQ(ReadMarks::fromText(text), good);

    const struct
    {
        const char *name;
        QByteArray text;
    } cases[] = {
        { "empty", "" },
        { "another heading", QByteArray(text).replace("marks 1", "marks 9") },
        { "a day that is no date", QByteArray(text).replace("2026-12-15", "2026-13-15") },
        { "an unknown word", QByteArray(text).replace("unread", "unrad") },
        { "a missing field", text + "unread\t2026-12-15\n" },
        { "seen reports without a floor", "Orvane read marks 1\nseen\t2026-12-15\tz.asp\n" },
        { "cut in the middle", text.left(text.size() - 9) },
        { "binary", QByteArray("\0\xff\x01\n\t\t", 6) },
    };
    for (const auto &c : cases) {
        ReadMarks marks = ReadMarks::fromText(c.text);
        // Any text that does not read wholly gives default marks, with nothing kept from the part
        // that did read.
        EXPECT_EQ(marks, ReadMarks()) << c.name;
        marks.catalogueRead(Catalogue::Recent, reports({ "15 e", "14 a", "14 b" }));
        // So the next reading is again a first load, and nothing in it is unread.
        EXPECT_EQ(marks.unreadCount(), 0) << c.name;
    }
}

TEST(ReportMarks, WritesTheFileAtEachChangeAndStartsQuietlyFromABadOne)
{
    const QString path = QStringLiteral("/app/ReadMarks.dmf");
    MemoryFiles files;
    // The file does not hold marks, yet construction still succeeds, starting from empty marks.
    files.files.insert(path, "garbled\n");
    ReportMarks kept(files, path);
    QSignalSpy changed(&kept, &ReportMarks::changed);

    kept.catalogueRead(Catalogue::Recent, recent);
    // The first change writes the file, and its text reads back as the marks held.
    EXPECT_EQ(ReadMarks::fromText(files.files.value(path)), kept.marks());
    kept.markAllRead();
    // markAllRead with nothing unread changes nothing, so there is no write and no signal.
    EXPECT_EQ(files.writes.size(), 1) << "nothing changed, nothing written";
    kept.catalogueRead(Catalogue::Recent, reports({ "15 e", "14 a" }));
    // The two signals come from the two readings.
    EXPECT_EQ(changed.count(), 2);

    ReportMarks afterRestart(files, path);
    EXPECT_TRUE(afterRestart.marks().isUnread(report("15 e")));

    // From here on, writes to the path fail: markRead still changes the marks in memory and leaves
    // the file as it was.
    files.failWrites << path;
    const QByteArray before = files.files.value(path);
    afterRestart.markRead(report("15 e"));
    EXPECT_EQ(afterRestart.marks().unreadCount(), 0) << "kept for the run";
    EXPECT_EQ(files.files.value(path), before);
}

} // namespace
