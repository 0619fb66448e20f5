/*
 * Gives the report rows of two trees one shared context menu that marks a row's report read or
 * unread, and finds a report's row by its identity. The constructor builds the menu and installs
 * this object as an event filter on each tree and its viewport. eventFilter turns context-menu
 * events into popUpRowMenu, which stores the row's report in m_menuReport; the menu's actions emit
 * their signals with that stored report. showReport walks the recent tree first and then the
 * archive.
 */
#include "mainwindow/ReportRows.h"

#include "catalogue/ReportMarks.h"
#include "catalogue/ui/ReportTreeItem.h"
#include "catalogue/ui/TreeWidgetSink.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Day rows, folder rows and rows with an invalid report give null, so no menu opens on them and
// showReport skips them.
const ReportTreeItem *reportRow(const QTreeWidgetItem *item)
{
    const auto *row = dynamic_cast<const ReportTreeItem *>(item);
    return row && row->report().isValid() ? row : nullptr;
}

} // namespace

ReportRows::ReportRows(QTreeWidget *recent, QTreeWidget *archive, const ReportMarks &marks,
                       QObject *parent)
    : QObject(parent)
    , m_recent(recent)
    , m_archive(archive)
    , m_marks(marks)
    , m_rowMenu(new QMenu(recent))
    , m_markReadAction(m_rowMenu->addAction(QStringLiteral("Mark As Read")))
    , m_markUnreadAction(m_rowMenu->addAction(QStringLiteral("Mark As Unread")))
{
    m_rowMenu->setObjectName(QStringLiteral("mnuReportRow"));
    m_markReadAction->setObjectName(QStringLiteral("MarkAsRead"));
    m_markUnreadAction->setObjectName(QStringLiteral("MarkAsUnread"));
    // The report is read when the action fires, so it is the one the menu was last opened on,
    // whatever row is current by then.
    connect(m_markReadAction, &QAction::triggered, this,
            [this] { Q_EMIT markReadRequested(m_menuReport); });
    connect(m_markUnreadAction, &QAction::triggered, this,
            [this] { Q_EMIT markUnreadRequested(m_menuReport); });
    // A mouse's menu request reaches the viewport, the menu key's the tree itself.
    for (QTreeWidget *tree : { m_recent, m_archive }) {
        tree->installEventFilter(this);
        tree->viewport()->installEventFilter(this);
    }
}

bool ReportRows::eventFilter(QObject *watched, QEvent *event)
{
    // Every other event passes on untouched.
    if (event->type() != QEvent::ContextMenu)
        return false;
    for (QTreeWidget *tree : { m_recent, m_archive }) {
        const auto *request = static_cast<QContextMenuEvent *>(event);
        // A mouse request seen on a viewport uses the row under the pointer; a keyboard request
        // seen on a viewport is not handled here and passes on.
        if (watched == tree->viewport() && request->reason() != QContextMenuEvent::Keyboard) {
            popUpRowMenu(tree, tree->itemAt(request->pos()), request->pos());
            return true;
        }
        if (watched == tree) {
            QTreeWidgetItem *current = tree->currentItem();
            // For the menu key, the menu opens at the centre of the current row. With no current
            // row, popUpRowMenu opens nothing, but the event is still taken.
            const QPoint pos = current ? tree->visualItemRect(current).center() : QPoint(0, 0);
            popUpRowMenu(tree, current, pos);
            return true;
        }
    }
    return false;
}

void ReportRows::popUpRowMenu(QTreeWidget *tree, QTreeWidgetItem *item, const QPoint &viewportPos)
{
    const ReportTreeItem *row = reportRow(item);
    if (!row)
        return;
    // The row the menu acts on becomes the current row.
    tree->setCurrentItem(item);
    m_menuReport = row->report();
    // Only the action that changes the state is enabled, and it is placed under the pointer: an
    // unread report enables Mark As Read and opens the menu on it.
    const bool unread = m_marks.marks().isUnread(m_menuReport);
    m_markReadAction->setEnabled(unread);
    m_markUnreadAction->setEnabled(!unread);
    m_rowMenu->popup(tree->viewport()->mapToGlobal(viewportPos),
                     unread ? m_markReadAction : m_markUnreadAction);
}

void ReportRows::showReport(const ReportId &report, bool open)
{
    for (QTreeWidget *tree : { m_recent, m_archive }) {
        // The iterator visits every row, including those under collapsed days.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const ReportTreeItem *row = reportRow(*it);
            if (!row || !(row->report() == report))
                continue;
            tree->setCurrentItem(*it);
            // Scrolling to a row opens the days and folders above it.
            tree->scrollToItem(*it);
            tree->setFocus();
            if (open)
                Q_EMIT rowOpened(tree == m_recent, (*it)->text(0), TreeWidgetSink::fullPath(*it));
            // The search stops at the first match, so a report held in both trees is shown only in
            // the recent tree.
            return;
        }
    }
}
