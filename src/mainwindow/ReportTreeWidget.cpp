/*
 * A report tree that shows a tool tip only for a cell whose text is cut off, and draws its
 * selection in the inactive colours whenever it lacks the keyboard focus. The constructor sets the
 * inactive highlight colours. initViewItemOption clears the active state while the tree has no
 * focus, and both focus handlers repaint the viewport so that the change shows at once.
 */
#include "mainwindow/ReportTreeWidget.h"

#include <QAbstractItemDelegate>
#include <QHelpEvent>
#include <QToolTip>

ReportTreeWidget::ReportTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    // Rows without the focus are drawn in the inactive colours; those of a window in the
    // background too.
    QPalette colours = palette();
    // darker(125) divides the colour's value by 1.25, so a window value of 240 gives a highlight
    // of 192.
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Window).darker(125));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
}

bool ReportTreeWidget::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    // Returning true in both cases keeps the base class from showing its own item tool tips.
    if (index.isValid() && isCutOff(index))
        QToolTip::showText(help->globalPos(), index.data().toString(), viewport(),
                           visualRect(index));
    else
        QToolTip::hideText();
    return true;
}

bool ReportTreeWidget::isCutOff(const QModelIndex &index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Only the part of the cell inside the viewport counts. A cell 200 pixels wide with 150 in
    // view, whose text needs 180, is cut off.
    const int shown = visualRect(index).intersected(viewport()->rect()).width();
    // The size hint uses the same option that painting uses, this class's focus rule included.
    return itemDelegateForIndex(index)->sizeHint(option, index).width() > shown;
}

void ReportTreeWidget::initViewItemOption(QStyleOptionViewItem *option) const
{
    QTreeWidget::initViewItemOption(option);
    if (!hasFocus())
        option->state &= ~QStyle::State_Active;
}

void ReportTreeWidget::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    // Every row's option depends on the focus, so the whole viewport is drawn again.
    viewport()->update();
}

void ReportTreeWidget::focusOutEvent(QFocusEvent *event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}
