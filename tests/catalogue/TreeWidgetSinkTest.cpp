#include "catalogue/ui/TreeWidgetSink.h"

#include "TreesFixture.h"
#include "shell/RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QIcon>
#include <QSet>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace {

// The image list key whose picture the item shows.
QString imageKey(const QTreeWidgetItem *item)
{
    const QImage shown = item->icon(0).pixmap(16, 16).toImage();
    for (const QString &key : { ImgNode::BlueFolder, ImgNode::Note, ImgNode::RedFolder }) {
        if (QIcon(QStringLiteral(":/icons/%1.svg").arg(key)).pixmap(16, 16).toImage() == shown)
            return key;
    }
    return QStringLiteral("?");
}

QList<ReportTreeNode> readBack(const QTreeWidgetItem *parent)
{
    QList<ReportTreeNode> nodes;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem *item = parent->child(i);
        nodes.append({ item->text(0), imageKey(item), readBack(item) });
    }
    return nodes;
}

std::string outline(QTreeWidget &tree)
{
    return outline(readBack(tree.invisibleRootItem()));
}

// Both builders writing into real tree widgets, side by side in a window.
struct WidgetTrees : ShellFixture
{
    WidgetTrees()
    {
        TViewRecent->setObjectName(QStringLiteral("TViewRecent"));
        TViewArchive->setObjectName(QStringLiteral("TViewArchive"));
        auto *row = new QHBoxLayout(&window);
        for (QTreeWidget *tree : { TViewRecent, TViewArchive }) {
            tree->setHeaderHidden(true);
            row->addWidget(tree);
        }
        window.resize(560, 330);
        fake.files.files.insert(QStringLiteral("/opt/orvane/TreeViewLast7Days.txt"),
                                exampleRecentFile);
        fake.files.files.insert(QStringLiteral("/opt/orvane/TreeViewArchive.txt"),
                                exampleArchiveFile);
    }

    QWidget window;
    QTreeWidget *TViewRecent = new QTreeWidget;
    QTreeWidget *TViewArchive = new QTreeWidget;
    ReportMarks marks { fake.files, QStringLiteral("/opt/orvane/ReadMarks.dmf") };
    TreeWidgetSink recentSink { TViewRecent, marks };
    TreeWidgetSink archiveSink { TViewArchive, marks };
    CatalogueTrees trees { state.reportKinds,
                           LocalPaths(state.applicationFolder),
                           fake.files,
                           fake.pump,
                           status,
                           trap,
                           statusView,
                           recentSink,
                           archiveSink,
                           marks };
};

TEST(TreeWidgets, HoldBothExampleTreesCollapsedWithTheirPictures)
{
    WidgetTrees w;

    w.trees.ReadIn7DayMenu();
    w.trees.ReadInArchiveMenu();

    EXPECT_EQ(w.errorWindow.opened, 0);
    EXPECT_EQ(outline(*w.TViewRecent), exampleRecentTree);
    EXPECT_EQ(outline(*w.TViewArchive), exampleArchiveTree);
    for (QTreeWidget *tree : { w.TViewRecent, w.TViewArchive }) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            EXPECT_FALSE((*it)->isExpanded()) << (*it)->text(0).toStdString();
    }

    const QTreeWidgetItem *recentReport = w.TViewRecent->topLevelItem(1)->child(1);
    EXPECT_EQ(TreeWidgetSink::fullPath(recentReport),
              QStringLiteral("Friday 05 November, 2004\\Title B"));
    const QTreeWidgetItem *archiveReport
        = w.TViewArchive->topLevelItem(1)->child(1)->child(1)->child(0);
    EXPECT_EQ(TreeWidgetSink::fullPath(archiveReport),
              QStringLiteral("2004\\November\\Free Reports (06-Nov-04)\\Title B"));

    w.window.show();
    w.TViewRecent->expandAll();
    w.TViewArchive->expandAll();
    const QString picture = QDir::temp().filePath(QStringLiteral("orvane-catalogue-trees.png"));
    EXPECT_TRUE(w.window.grab().save(picture));
}

TEST(TreeWidgets, ClicksAndARestartDuringTheBuildSeeWholeNodesOnly)
{
    WidgetTrees w;
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    // Halfway through the first reading.
    const int restartAt = 6;
    int waits = 0;
    QStringList clickedPaths;
    w.fake.pump.duringWait = [&] {
        ++waits;
        // The user clicks the last node on show, as the program's own click handler would.
        if (QTreeWidgetItem *last
            = w.TViewArchive->topLevelItem(w.TViewArchive->topLevelItemCount() - 1)) {
            while (last->childCount() > 0)
                last = last->child(last->childCount() - 1);
            w.TViewArchive->scrollToItem(last);
            const QRect place = w.TViewArchive->visualItemRect(last);
            QTest::mouseClick(w.TViewArchive->viewport(), Qt::LeftButton, {}, place.center());
            if (QTreeWidgetItem *current = w.TViewArchive->currentItem())
                clickedPaths << TreeWidgetSink::fullPath(current);
        }
        if (waits == restartAt)
            w.trees.ReadInArchiveMenu();
    };

    w.trees.ReadInArchiveMenu();

    EXPECT_GT(waits, restartAt + 6);
    EXPECT_EQ(outline(*w.TViewArchive), exampleArchiveTree);
    EXPECT_EQ(w.errorWindow.opened, 0);
    // Every click found a node of the finished tree, all of whose texts were in place.
    QSet<QString> finishedPaths;
    for (QTreeWidgetItemIterator it(w.TViewArchive); *it; ++it)
        finishedPaths.insert(TreeWidgetSink::fullPath(*it));
    EXPECT_GT(clickedPaths.size(), restartAt);
    for (const QString &path : clickedPaths)
        EXPECT_TRUE(finishedPaths.contains(path)) << path.toStdString();
}

// A screen reader hears a report with its day and every other node as shown; the name is made
// from the texts when asked, so it follows a text that changes after the build.
TEST(TreeWidgets, AReportIsNamedWithItsDayWhenAsked)
{
    WidgetTrees w;
    w.trees.ReadInArchiveMenu();
    QTreeWidgetItem *day = w.TViewArchive->topLevelItem(1)->child(1)->child(1);
    const auto spoken = [](const QTreeWidgetItem *item) {
        return item->data(0, Qt::AccessibleTextRole).toString();
    };

    EXPECT_EQ(spoken(day->child(0)), QStringLiteral("Title B, Free Reports (06-Nov-04)"));
    EXPECT_EQ(spoken(day), QStringLiteral("Free Reports (06-Nov-04)"));
    EXPECT_EQ(spoken(day->parent()), QStringLiteral("November"));
    EXPECT_EQ(spoken(w.TViewArchive->topLevelItem(1)), QStringLiteral("2004"));

    day->setText(0, QStringLiteral("Saturday 06 November, 2004"));
    EXPECT_EQ(spoken(day->child(0)), QStringLiteral("Title B, Saturday 06 November, 2004"));
    EXPECT_EQ(day->child(0)->text(0), QStringLiteral("Title B"));
}

// Adds years of twelve months of thirty days of ten reports, every node with the given text.
void addYears(TreeWidgetSink &sink, int years, const QString &text)
{
    for (int year = 0; year < years; ++year) {
        sink.addNode(0, { text, ImgNode::BlueFolder, {} });
        for (int month = 0; month < 12; ++month) {
            sink.addNode(1, { text, ImgNode::BlueFolder, {} });
            for (int day = 0; day < 30; ++day) {
                sink.addNode(2, { text, ImgNode::BlueFolder, {} });
                for (int report = 0; report < 10; ++report)
                    sink.addNode(3, { text, ImgNode::Note, {} });
            }
        }
    }
}

// The old nodes are deleted while the next tree comes in and, for what is left, in later event
// rounds; every old node is gone in the end. A node's text is shared with the string it was
// made from until the node is deleted.
TEST(TreeWidgets, ClearedNodesAreAllDeleted)
{
    const struct
    {
        const char *name;
        int nextYears;
        bool deletedDuringTheBuild;
    } cases[] = {
        { "a larger tree pays for the deletion as it is built", 3, true },
        { "a smaller tree leaves the rest to the event rounds", 1, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTreeWidget tree;
        MemoryFiles files;
        ReportMarks marks(files, QStringLiteral("/ReadMarks.dmf"));
        TreeWidgetSink sink(&tree, marks);
        const QString old = QString::fromLatin1("old node");
        addYears(sink, 2, old);
        ASSERT_FALSE(old.isDetached());

        sink.clear();
        EXPECT_EQ(tree.topLevelItemCount(), 0);
        addYears(sink, c.nextYears, QStringLiteral("new node"));
        EXPECT_EQ(old.isDetached(), c.deletedDuringTheBuild);

        QTRY_VERIFY(old.isDetached());
        EXPECT_EQ(tree.topLevelItemCount(), c.nextYears);
    }
}

TEST(TreeWidgets, ANodeWithoutItsParentLevelIsRefused)
{
    QTreeWidget tree;
    MemoryFiles files;
    ReportMarks marks(files, QStringLiteral("/ReadMarks.dmf"));
    TreeWidgetSink sink(&tree, marks);
    sink.addNode(0, { QStringLiteral("2004"), ImgNode::BlueFolder, {} });

    try {
        sink.addNode(2, { QStringLiteral("Title A"), ImgNode::Note, {} });
        FAIL() << "no error";
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.number(), 91);
    }
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 0);
}

// A row the tree is too narrow for is cut; its tooltip shows the whole text, and only while it
// is cut: a row shown whole has none.
TEST(TreeWidgets, ACutRowCanBeReadWholeInItsTooltip)
{
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    MemoryFiles files;
    ReportMarks marks(files, QStringLiteral("/ReadMarks.dmf"));
    TreeWidgetSink sink(&tree, marks);
    const QString day = QStringLiteral("Wednesday 09 December, 2026");
    sink.addNode(0, { day, ImgNode::BlueFolder, {} });
    sink.addNode(1, { QStringLiteral("Metals"), ImgNode::Note, {} });
    sink.addNode(0, { QStringLiteral("Free"), ImgNode::RedFolder, {} });
    tree.expandAll();
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));

    // What the view shows as the pointer rests on the row: the tooltip's text, or none.
    const auto tooltipAt = [&tree](const QTreeWidgetItem *item) {
        const QPoint inside = tree.visualItemRect(item).center();
        QHelpEvent help(QEvent::ToolTip, inside, tree.viewport()->mapToGlobal(inside));
        QCoreApplication::sendEvent(tree.viewport(), &help);
        return help.isAccepted() ? QToolTip::text() : QString();
    };
    const QFontMetrics metrics = tree.fontMetrics();
    const struct
    {
        const char *name;
        int width;
        bool dayCut;
    } widths[] = {
        { "Narrow", metrics.horizontalAdvance(day) / 2, true },
        { "Wide", metrics.horizontalAdvance(day) * 3, false },
    };
    for (const auto &width : widths) {
        SCOPED_TRACE(width.name);
        tree.resize(width.width, 200);
        QCoreApplication::processEvents();
        QTreeWidgetItem *dayRow = tree.topLevelItem(0);
        EXPECT_EQ(tooltipAt(dayRow), width.dayCut ? day : QString());
        EXPECT_EQ(tooltipAt(tree.topLevelItem(1)), QString());
        EXPECT_EQ(dayRow->data(0, Qt::ToolTipRole).toString(), width.dayCut ? day : QString());
    }
}

} // namespace

// The rows drawn bold, and the rows a screen reader hears as "Unread", each as its full path.
struct UnreadRows
{
    QStringList bold;
    QStringList described;
};

UnreadRows unreadRows(const QTreeWidget &tree)
{
    UnreadRows rows;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree)); *it; ++it) {
        if ((*it)->data(0, Qt::FontRole).value<QFont>().bold())
            rows.bold << TreeWidgetSink::fullPath(*it);
        const QVariant description = (*it)->data(0, Qt::AccessibleDescriptionRole);
        if (description.isValid())
            rows.described << TreeWidgetSink::fullPath(*it) + QStringLiteral(": ")
                    + description.toString();
    }
    return rows;
}

// A publication after the first load shows bold with its day; the texts stay as they were, and
// the rows go plain once the report is read.
TEST(TreeWidgets, UnreadReportsAndTheirDaysAreBold)
{
    WidgetTrees w;
    w.trees.ReadIn7DayMenu();
    w.trees.ReadInArchiveMenu();
    EXPECT_TRUE(unreadRows(*w.TViewRecent).bold.isEmpty()) << "the first load counts as read";
    EXPECT_TRUE(unreadRows(*w.TViewArchive).bold.isEmpty());

    w.fake.files.files.insert(QStringLiteral("/opt/orvane/TreeViewLast7Days.txt"),
                              "STOCK_ANALYSIS||a.asp,Title A||b.asp,Title B||c.asp,Title C||\r\n"
                              "2004/11/05||a.asp||b.asp||\r\n"
                              "2004/11/06W||b.asp||c.asp||\r\n"
                              "2004/11/07||a.asp||\r\n");
    w.trees.ReadIn7DayMenu();

    const QString freeDay = QStringLiteral("Free Reports (06-Nov-04)");
    const QString sunday = QStringLiteral("Sunday 07 November, 2004");
    UnreadRows rows = unreadRows(*w.TViewRecent);
    EXPECT_EQ(rows.bold,
              QStringList({ freeDay, freeDay + QStringLiteral("\\Title C"), sunday,
                            sunday + QStringLiteral("\\Title A") }));
    EXPECT_EQ(rows.described,
              QStringList({ freeDay + QStringLiteral("\\Title C: Unread"),
                            sunday + QStringLiteral("\\Title A: Unread") }));
    EXPECT_EQ(w.TViewRecent->topLevelItem(3)->child(0)->text(0), QStringLiteral("Title A"));

    w.marks.markRead({ QDate(2004, 11, 7), QStringLiteral("a.asp") });
    rows = unreadRows(*w.TViewRecent);
    EXPECT_EQ(rows.bold, QStringList({ freeDay, freeDay + QStringLiteral("\\Title C") }));
    EXPECT_EQ(rows.described, QStringList(freeDay + QStringLiteral("\\Title C: Unread")));
}
