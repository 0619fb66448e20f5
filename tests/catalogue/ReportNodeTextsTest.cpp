/*
 * Checks how ReportNodeTexts turns a catalogue line, parsed by ReadCatalogueDay, into the text and
 * picture of a day node and the text of a month node in a given locale. It also checks how
 * spokenText joins a node's title with its parent's text for a screen reader. Both tests are
 * table-driven, and SCOPED_TRACE names the row that fails.
 */
#include "QtPrinting.h"
#include "catalogue/CatalogueFormat.h"
#include "catalogue/ReportNodeTexts.h"
#include "catalogue/ReportTreeNode.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

TEST(ReportNodeTexts, DaysAndMonthsAreWrittenWithTheLocaleNames)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The same line is read in two locales, so day and month names must come from the locale and
    // not from fixed text.
    const QLocale french(QLocale::French, QLocale::France);
    const struct
    {
        const char *line;
        QLocale locale;
        const char *day;
        // A line whose date ends in W gets the red folder and the "Free Reports (dd-Mon-yy)" form;
        // the other rows get the blue folder.
        QString dayImage;
        // When the line holds no calendar date, the month node shows the raw month part, so
        // 2004/13/45 gives "13".
        const char *month;
    } cases[] = {
        {"2004/11/05||", english, "Friday 05 November, 2004", ImgNode::BlueFolder, "November"},
        {"2004/11/06W||", english, "Free Reports (06-Nov-04)", ImgNode::RedFolder, "November"},
        {"2004/1/5||", english, "Monday 05 January, 2004", ImgNode::BlueFolder, "January"},
        {"2004/11/05||", french, "vendredi 05 novembre, 2004", ImgNode::BlueFolder, "novembre"},
        // No calendar date: the day shows its date field, the month its month part.
        {"2004/13/45||", english, "2004/13/45", ImgNode::BlueFolder, "13"},
        {"2004/11/31W||", english, "2004/11/31W", ImgNode::RedFolder, "November"},
        {"W2004/11/06||", english, "Free Reports (06-Nov-04)", ImgNode::RedFolder, "11"},
        {"year/month/day||", english, "year/month/day", ImgNode::BlueFolder, "month"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const CatalogueDay day = ReadCatalogueDay(QString::fromLatin1(c.line));
        // One parsed day feeds both dayNode and monthNode, so the two texts always describe the
        // same line.
        const ReportTreeNode dayNode = ReportNodeTexts::dayNode(day, c.locale);
        EXPECT_EQ(dayNode.Text, QString::fromUtf8(c.day));
        EXPECT_EQ(dayNode.ImageKey, c.dayImage);
        EXPECT_EQ(ReportNodeTexts::monthNode(day, c.locale).Text, QString::fromUtf8(c.month));
    }
}

// A screen reader reads a report with its day: the same title stands under every day.
TEST(ReportNodeTexts, AReportIsSpokenWithItsDay)
{
    // Each row gives a node, its parent's text and the text a screen reader should hear.
    const struct
    {
        ReportTreeNode node;
        const char *parent;
        const char *spoken;
    } cases[] = {
        {{QStringLiteral("Title B"), ImgNode::Note, {}}, "Friday 05 November, 2004",
         "Title B, Friday 05 November, 2004"},
        {{QStringLiteral("Title B"), ImgNode::Note, {}}, "Free Reports (06-Nov-04)",
         "Title B, Free Reports (06-Nov-04)"},
        {{QStringLiteral("Title B"), ImgNode::Note, {}}, "", "Title B"},
        {{QStringLiteral("Stock Analysis"), ImgNode::RedFolder, {}}, "", "Stock Analysis"},
        {{QStringLiteral("Friday 05 November, 2004"), ImgNode::BlueFolder, {}}, "November",
         "Friday 05 November, 2004"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.spoken);
        // In these rows a Note gains ", " and its parent's text when that text is non-empty. An
        // empty parent or a folder node is spoken as its own text alone, so a day under "November"
        // stays "Friday 05 November, 2004".
        EXPECT_EQ(ReportNodeTexts::spokenText(c.node, QString::fromLatin1(c.parent)),
                  QString::fromLatin1(c.spoken));
    }
}

} // namespace
