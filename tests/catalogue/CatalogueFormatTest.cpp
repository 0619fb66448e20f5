/*
 * Unit tests of the catalogue text format: header and day line parsing, the slot table of report
 * kinds, the matching of day items to kinds, the splitting of content into lines, and Windows-1252
 * decoding. Parse failures come out as RuntimeError numbers, which failureNumber turns into a
 * plain int, with 0 when the step succeeds.
 */
#include "catalogue/CatalogueFormat.h"

#include "QtPrinting.h"
#include "catalogue/CatalogueLines.h"
#include "catalogue/ReportKindTable.h"
#include "catalogue/Windows1252.h"
#include "shell/RuntimeError.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Drains a CatalogueLines reader through atEnd and next, so every line it yields can be compared.
QStringList readAll(const QByteArray &content)
{
    CatalogueLines lines(content);
    QStringList all;
    while (!lines.atEnd())
        all << lines.next();
    return all;
}

// Only RuntimeError is caught; any other exception passes on and fails the test.
int failureNumber(const std::function<void()> &step)
{
    try {
        step();
    } catch (const RuntimeError &error) {
        return error.number();
    }
    return 0;
}

TEST(CatalogueHeader, ReadsKindsFromTheFieldsBetweenTheFirstAndTheLast)
{
    using Kinds = QList<ReportKind>;
    const struct
    {
        const char *line;
        bool stockAnalysis;
        Kinds kinds;
    } cases[] = {
        { "X||a.asp,Title A||", false, { { "a.asp", "Title A" } } },
        // Without its final "||" the only kind field is the ignored last one.
        { "X||a.asp,Title A", false, {} },
        { "X||a.asp,Title A,extra||", false, { { "a.asp", "Title A" } } },
        { "X||a.asp,Title A||whatever,is here", false, { { "a.asp", "Title A" } } },
        { "STOCK_ANALYSIS||a.asp,Title A||b.asp,Title B||",
          true,
          { { "a.asp", "Title A" }, { "b.asp", "Title B" } } },
        { "X||a.asp,Title A||b.asp,Title B (STOCK_ANALYSIS)||",
          true,
          { { "a.asp", "Title A" }, { "b.asp", "Title B (STOCK_ANALYSIS)" } } },
        { "stock_analysis||a.asp,||", false, { { "a.asp", "" } } },
        { "STOCK_ANALYSIS", true, {} },
        { "", false, {} },
        { "X|||a.asp,T||", false, { { "|a.asp", "T" } } },
    };
    // Fields are split at each double bar from the left, so a triple bar leaves one bar on the
    // next field. Within a kind, the text after a second comma is dropped. The stock analysis flag
    // is set by the uppercase text in the first field or in a title, while the lowercase text does
    // not count.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const CatalogueHeader header = ReadCatalogueHeader(text(c.line));
        EXPECT_EQ(header.HasStockAnalysis, c.stockAnalysis);
        EXPECT_EQ(header.Kinds, c.kinds);
    }
}

TEST(CatalogueHeader, FailsOnAKindFieldWithoutComma)
{
    // The line with four bars fails too: its one kind field is empty and so has no comma.
    for (const char *line : { "X||a.asp||", "X||a.asp,A||b.asp||", "X||||" }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(failureNumber([&] { ReadCatalogueHeader(text(line)); }), 9);
    }
}

TEST(ReportKindTable, ALaterHeaderOverwritesOnlyTheSlotsItCovers)
{
    ReportKindTable table;
    StoreReportKinds(ReadCatalogueHeader(text("R||r1.asp,R1||r2.asp,R2||r3.asp,R3||r4.asp,R4||"
                                              "r5.asp,R5||")),
                     table);
    // The second header fills slots 1 to 3 and leaves slots 4 and 5 as the first header set them.
    StoreReportKinds(ReadCatalogueHeader(text("A||a1.asp,A1||a2.asp,A2||a3.asp,A3||")), table);

    EXPECT_FALSE(table.slot(0).has_value());
    const char *expected[] = { "a1.asp", "a2.asp", "a3.asp", "r4.asp", "r5.asp" };
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(table.slot(slot)->FileName, text(expected[slot - 1])) << "slot " << slot;
    EXPECT_FALSE(table.slot(6).has_value());
}

TEST(ReportKindTable, AHeaderOfMoreThan99KindsFailsAfterFillingTheSlots)
{
    CatalogueHeader header;
    for (int i = 1; i <= 100; ++i)
        header.Kinds.append({ QStringLiteral("k%1.asp").arg(i), QStringLiteral("K%1").arg(i) });
    ReportKindTable table;
    int hooks = 0;

    // The hook given to StoreReportKinds runs once per kind, all 100 times, and slot 99 is filled
    // before number 9 is raised, so the failure comes after the slots are filled.
    EXPECT_EQ(failureNumber([&] { StoreReportKinds(header, table, [&] { return ++hooks > 0; }); }),
              9);
    EXPECT_EQ(table.slot(99)->FileName, QStringLiteral("k99.asp"));
    EXPECT_FALSE(table.slot(0).has_value());
    EXPECT_EQ(hooks, 100);
}

TEST(CatalogueDay, ReadsTheDateFieldAndTheItems)
{
    const struct
    {
        const char *line;
        const char *year;
        const char *month;
        bool free;
        QDate date;
        QStringList items;
    } cases[] = {
        { "2004/11/05||a.asp||b.asp||",
          "2004",
          "11",
          false,
          QDate(2004, 11, 5),
          { "a.asp", "b.asp" } },
        { "2004/11/06W||b.asp||", "2004", "11", true, QDate(2004, 11, 6), { "b.asp" } },
        { "2004/1/5||", "2004", "1", false, QDate(2004, 1, 5), {} },
        { "2004/11/05", "2004", "11", false, QDate(2004, 11, 5), {} },
        { "2004/11/05||a.asp", "2004", "11", false, QDate(2004, 11, 5), {} },
        { "2004/11/05||||", "2004", "11", false, QDate(2004, 11, 5), { "" } },
        { "W2004/11/06||", "W2004", "11", true, QDate(2004, 11, 6), {} },
        // No calendar date: kept as written, the date left invalid.
        { "2004/13/45||a.asp||", "2004", "13", false, QDate(), { "a.asp" } },
        { "2004/11||", "2004", "11", false, QDate(), {} },
        { "2004/11/05/01||", "2004", "11", false, QDate(), {} },
        { "2004/11/ 5||", "2004", "11", false, QDate(), {} },
        { "2003/02/29w||", "2003", "02", false, QDate(), {} },
    };
    // The date field is the text before the first double bar, and it splits at the slash into year
    // and month parts. A W at either end marks a free day; a lowercase w does not. Items are the
    // fields between the first and the last, so a line without a final double bar has none, and
    // four bars give one empty item. A date with a space, a fourth part or no calendar day leaves
    // ReportDate invalid but keeps the parts.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const CatalogueDay day = ReadCatalogueDay(text(c.line));
        EXPECT_EQ(day.DateField, text(c.line).section(QStringLiteral("||"), 0, 0));
        EXPECT_EQ(day.YearPart, text(c.year));
        EXPECT_EQ(day.MonthPart, text(c.month));
        EXPECT_EQ(day.IsFree, c.free);
        EXPECT_EQ(day.ReportDate, c.date);
        EXPECT_EQ(day.Items, c.items);
    }
}

TEST(CatalogueDay, FailsOnAnEmptyLineAndOnADateWithoutMonth)
{
    // A line with no slash in its date field, or with an empty date field, has no month and fails
    // with 9.
    for (const char *line : { "", "20041105||a.asp||", "||a.asp||" }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(failureNumber([&] { ReadCatalogueDay(text(line)); }), 9);
    }
}

TEST(DayReports, MatchEveryItemNamingAPageAgainstEverySlotExactly)
{
    ReportKindTable table;
    // Slots 1 and 4 both hold a.asp and slot 3 holds a name that is no page, so the cases can test
    // duplicates and non-pages.
    StoreReportKinds(ReadCatalogueHeader(text("X||a.asp,Title A||b.asp,Title B||notes,Notes||"
                                              "a.asp,Title A again||")),
                     table);
    using Entries = QList<ReportKind>;
    const struct
    {
        const char *line;
        Entries entries;
    } cases[] = {
        { "2004/11/05||a.asp||b.asp||",
          { { "a.asp", "Title A" }, { "a.asp", "Title A again" }, { "b.asp", "Title B" } } },
        { "2004/11/05||b.asp||b.asp||", { { "b.asp", "Title B" }, { "b.asp", "Title B" } } },
        { "2004/11/05||B.ASP||", {} },
        { "2004/11/05||b.asp ||", {} },
        { "2004/11/05||c.asp||", {} },
        // A slot holding the name is not enough when the name is no report page.
        { "2004/11/05||notes||", {} },
        { "2004/11/05", {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        // Each item is looked up in every slot: a.asp yields slots 1 and 4 in slot order, and
        // repeated items give repeated entries. The match is exact, with no case folding or
        // trimming.
        EXPECT_EQ(ResolveDayReports(ReadCatalogueDay(text(c.line)), table), c.entries);
    }
}

TEST(DayReports, FollowSlotsOverwrittenByALaterHeader)
{
    ReportKindTable table;
    StoreReportKinds(ReadCatalogueHeader(text("X||a.asp,First||b.asp,Second||a.asp,Third||")),
                     table);
    StoreReportKinds(ReadCatalogueHeader(text("X||c.asp,New first||")), table);
    const CatalogueDay day = ReadCatalogueDay(text("2004/11/05||a.asp||b.asp||c.asp||"));
    // After the second header, slot 1 holds c.asp, so a.asp now resolves only to slot 3.
    EXPECT_EQ(ResolveDayReports(day, table),
              (QList<ReportKind> { { "a.asp", "Third" }, { "b.asp", "Second" },
                                   { "c.asp", "New first" } }));
}

TEST(CatalogueText, OneLineBreakAfterTheLastLineEndsTheFile)
{
    const struct
    {
        QByteArray content;
        QStringList lines;
    } cases[] = {
        { "H||\r\nD1||\r\nD2||", { "H||", "D1||", "D2||" } },
        { "H||\r\nD1||\r\nD2||\r\n", { "H||", "D1||", "D2||" } },
        { "H||\r\nD1||\r\n\r\n", { "H||", "D1||", "" } },
        { "H||\r\n\r\nD2||", { "H||", "", "D2||" } },
        { "H||\r\r\n\nD1||", { "H||\r", "\nD1||" } },
        { "\r\n", { "" } },
        { "", {} },
        // Lines end at CR LF only.
        { "H||\nD1||\rD2||", { "H||\nD1||\rD2||" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        // One CR LF after the last line adds no empty line, while a second one does. So CR LF
        // alone is one empty line and empty content has none, and count gives the same number as
        // reading the lines.
        EXPECT_EQ(readAll(c.content), c.lines);
        EXPECT_EQ(CatalogueLines(c.content).count(), c.lines.size());
    }
}

TEST(CatalogueText, IsReadAsWindows1252)
{
    EXPECT_EQ(decodeWindows1252("Caf\xE9 \x80 5 \x93quoted\x94 \x85 \x99"),
              text("Café € 5 “quoted” … ™"));
    EXPECT_EQ(decodeWindows1252("\x8A\x9F\xFF"), text("ŠŸÿ"));
    // The code page's unassigned bytes keep their own code points.
    EXPECT_EQ(decodeWindows1252("\x81\x8D\x8F\x90\x9D"),
              QStringView(u"\u0081\u008D\u008F\u0090\u009D"));
    // An embedded NUL is kept, and the explicit size stops the literal from ending at it.
    EXPECT_EQ(decodeWindows1252(QByteArray("a\0b", 3)), QStringView(u"a\u0000b", 3));
    // CatalogueLines decodes each line the same way.
    EXPECT_EQ(readAll("H||\x80,\x93||\r\n"), QStringList({ text("H||€,“||") }));
}

} // namespace
