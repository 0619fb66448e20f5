#include "mainwindow/ReportTreeWidget.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The style may shade the highlight a little; a colour from another part of the palette is far off.
bool near(const QColor &painted, const QColor &colour)
{
    return std::abs(painted.red() - colour.red()) <= 4
        && std::abs(painted.green() - colour.green()) <= 4
        && std::abs(painted.blue() - colour.blue()) <= 4;
}

const QString longName = QStringLiteral("Weekly Grain and Oilseed Market Outlook with Charts");

// A pane-sized tree with a year, a short report and a report too long for the pane.
struct TreeInPane
{
    TreeInPane()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(tree);
        layout->addWidget(other);
        auto *year = new QTreeWidgetItem(tree, { QStringLiteral("2026") });
        shortReport = new QTreeWidgetItem(year, { QStringLiteral("Rice") });
        longReport = new QTreeWidgetItem(year, { longName });
        tree->setHeaderHidden(true);
        tree->expandAll();
        window.resize(180, 200);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The tool tip that a pause of the mouse over `item` shows; empty when none.
    QString toolTipOver(QTreeWidgetItem *item)
    {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        const QPoint at = tree->visualItemRect(item).center();
        QHelpEvent help(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QColor selectionColour()
    {
        const QRect row = tree->visualItemRect(shortReport);
        return tree->viewport()->grab().toImage().pixelColor(row.right() - 4, row.center().y());
    }

    QWidget window;
    ReportTreeWidget *tree = new ReportTreeWidget;
    QLineEdit *other = new QLineEdit;
    QTreeWidgetItem *shortReport;
    QTreeWidgetItem *longReport;
};

TEST(ReportTreeWidget, OnlyARowCutOffByThePaneShowsItsWholeTextAsAToolTip)
{
    TreeInPane pane;
    EXPECT_EQ(pane.toolTipOver(pane.longReport), longName);
    EXPECT_EQ(pane.toolTipOver(pane.shortReport), QString());

    pane.window.resize(900, 200);
    QApplication::processEvents();
    EXPECT_EQ(pane.toolTipOver(pane.longReport), QString());
}

TEST(ReportTreeWidget, TheSelectedRowShowsWhetherTheTreeHasTheFocus)
{
    TreeInPane pane;
    pane.tree->setCurrentItem(pane.shortReport);
    const QPalette colours = pane.tree->palette();

    pane.tree->setFocus();
    ASSERT_TRUE(pane.tree->hasFocus());
    const QColor focused = pane.selectionColour();
    pane.other->setFocus();
    ASSERT_FALSE(pane.tree->hasFocus());
    const QColor unfocused = pane.selectionColour();

    EXPECT_TRUE(near(focused, colours.color(QPalette::Active, QPalette::Highlight)))
        << qPrintable(focused.name());
    EXPECT_TRUE(near(unfocused, colours.color(QPalette::Inactive, QPalette::Highlight)))
        << qPrintable(unfocused.name());
    EXPECT_FALSE(near(focused, unfocused));
}

} // namespace
