#include "ShownProgram.h"
#include "ShownAlert.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A report of each tree unread, from an earlier run.
const QByteArray twoUnread = "Orvane read marks 1\n"
                             "floor\t2004-11-05\n"
                             "seen\t2004-11-05\ta.asp\n"
                             "seen\t2004-11-05\tb.asp\n"
                             "unread\t2004-11-05\tb.asp\n"
                             "unread\t2004-10-29\ta.asp\n";

// A program started with the given marks file.
struct ProgramWithUnreadReports : ShownProgram
{
    explicit ProgramWithUnreadReports(const QByteArray &marks = twoUnread)
        : ShownProgram(marks)
    {
    }

    QString current(const char *treeName)
    {
        const QTreeWidgetItem *item = tree(treeName)->currentItem();
        return item ? item->parent()->text(0) + QStringLiteral("\\") + item->text(0) : QString();
    }
    std::pair<QString, QString> news() const { return { fake.tray.count, fake.tray.badge }; }
};

TEST(UnreadReports, NextUnreadOpensThemInOrderAndTheTrayCountsDown)
{
    ProgramWithUnreadReports p;
    ASSERT_TRUE(p.treesFilled());
    using News = std::pair<QString, QString>;
    EXPECT_EQ(p.news(), News(QStringLiteral("2 new reports"), QStringLiteral("2")));
    EXPECT_EQ(p.action("NextUnread")->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));

    const qsizetype before = p.browser.navigations.size();
    p.action("NextUnread")->trigger();
    EXPECT_EQ(p.current("TViewRecent"), QStringLiteral("Friday 05 November, 2004\\Title B"));
    ASSERT_EQ(p.browser.navigations.size(), before + 1);
    EXPECT_TRUE(p.browser.navigations.last().contains(QStringLiteral("/2004/Nov/Monitor05/b.asp")));
    EXPECT_EQ(p.news(), News(QStringLiteral("1 new report"), QStringLiteral("1")));

    p.action("NextUnread")->trigger();
    EXPECT_EQ(p.current("TViewArchive"), QStringLiteral("Friday 29 October, 2004\\Title A"));
    EXPECT_TRUE(p.tree("TViewArchive")->currentItem()->parent()->isExpanded());
    EXPECT_EQ(p.browser.navigations.size(), before + 2);
    EXPECT_TRUE(p.browser.navigations.last().contains(QStringLiteral("/2004/Oct/Monitor29/a.asp")));
    EXPECT_EQ(p.news(), News());

    p.action("NextUnread")->trigger();
    EXPECT_EQ(p.browser.navigations.size(), before + 2) << "nothing left to open";
}

// The menu key on the current row opens its menu; what it marks shows in the row and the tray,
// and View > "Mark All As Read" brings back the plain icon.
TEST(UnreadReports, TheRowMenuFromTheKeyboardAndMarkAll)
{
    ProgramWithUnreadReports p;
    ASSERT_TRUE(p.treesFilled());
    QTreeWidget *recent = p.tree("TViewRecent");
    QTreeWidgetItem *titleA = recent->topLevelItem(1)->child(0);
    ASSERT_EQ(titleA->text(0), QStringLiteral("Title A"));
    recent->setCurrentItem(titleA);

    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QCoreApplication::sendEvent(recent, &menuKey);
    QMenu *rowMenu = p.main().findChild<QMenu *>(QStringLiteral("mnuReportRow"));
    ASSERT_TRUE(rowMenu);
    EXPECT_TRUE(rowMenu->isVisible());
    QAction *markRead = p.main().findChild<QAction *>(QStringLiteral("MarkAsRead"));
    QAction *markUnread = p.main().findChild<QAction *>(QStringLiteral("MarkAsUnread"));
    EXPECT_EQ(markRead->text(), QStringLiteral("Mark As Read"));
    EXPECT_FALSE(markRead->isEnabled());
    EXPECT_TRUE(markUnread->isEnabled());
    markUnread->trigger();
    rowMenu->hide();
    EXPECT_EQ(titleA->data(0, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Unread"));
    EXPECT_EQ(p.fake.tray.count, QStringLiteral("3 new reports"));

    QContextMenuEvent again(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QCoreApplication::sendEvent(recent, &again);
    EXPECT_TRUE(markRead->isEnabled());
    markRead->trigger();
    rowMenu->hide();
    EXPECT_FALSE(titleA->data(0, Qt::AccessibleDescriptionRole).isValid());
    EXPECT_EQ(p.fake.tray.count, QStringLiteral("2 new reports"));

    p.action("MarkAllRead")->trigger();
    EXPECT_EQ(p.fake.tray.count, QString());
    EXPECT_EQ(p.fake.tray.badge, QString());
    EXPECT_FALSE(
        p.fake.files.files.value(ShownProgram::folder + QStringLiteral("/ReadMarks.dmf")).contains("unread"));
}

// The alert's click brings the window back and opens the one new report, or of several selects
// the first and opens none.
TEST(UnreadReports, TheAlertsClickShowsWhatItAnnounced)
{
    const struct
    {
        const char *name;
        QByteArray marks;
        const char *selected;
        const char *opened;
    } cases[] = {
        { "one new report opens",
          "Orvane read marks 1\nfloor\t2004-11-05\nseen\t2004-11-05\ta.asp\n",
          "Friday 05 November, 2004\\Title B", "/2004/Nov/Monitor05/b.asp" },
        { "of several the first is selected", "Orvane read marks 1\nfloor\t2004-11-01\n",
          "Friday 05 November, 2004\\Title A", nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramWithUnreadReports p(c.marks);
        ASSERT_TRUE(p.treesFilled());
        p.main().showMinimized();
        const qsizetype before = p.browser.navigations.size();

        p.windows->newReportAlert().showMSNPopup();
        QLabel *label = shownAlertText();
        ASSERT_NE(label, nullptr);
        QTest::mouseClick(label, Qt::LeftButton);

        EXPECT_TRUE(p.main().isVisible());
        EXPECT_EQ(p.current("TViewRecent"), QString::fromLatin1(c.selected));
        if (c.opened) {
            ASSERT_EQ(p.browser.navigations.size(), before + 1);
            EXPECT_TRUE(p.browser.navigations.last().contains(QString::fromLatin1(c.opened)));
        } else {
            EXPECT_EQ(p.browser.navigations.size(), before);
        }
        delete label->window();
    }
}

} // namespace
