#include "catalogue/ui/ReportTreeItem.h"

#include "catalogue/ReportMarks.h"
#include "catalogue/ReportNodeTexts.h"
#include "catalogue/ReportTreeNode.h"

#include <QStyle>
#include <QTreeWidget>

ReportTreeItem::ReportTreeItem(const ReportTreeNode &node, const QIcon &picture,
                               const ReportMarks &marks)
    : QTreeWidgetItem(QStringList(node.Text))
    , m_imageKey(node.ImageKey)
    , m_report(node.Report)
    , m_marks(marks)
{
    setIcon(0, picture);
}

QVariant ReportTreeItem::data(int column, int role) const
{
    if (column == 0 && role == Qt::AccessibleDescriptionRole)
        return unread() ? QVariant(QStringLiteral("Unread")) : QVariant();
    if (column == 0 && role == Qt::FontRole && (unread() || holdsUnread())) {
        QFont font = treeWidget() ? treeWidget()->font() : QFont();
        font.setBold(true);
        return font;
    }
    if (column == 0 && role == Qt::ToolTipRole)
        return textCut() ? QVariant(text(0)) : QVariant();
    if (column != 0 || role != Qt::AccessibleTextRole)
        return QTreeWidgetItem::data(column, role);
    const QTreeWidgetItem *above = parent();
    return ReportNodeTexts::spokenText({ text(0), m_imageKey, {} },
                                       above ? above->text(0) : QString());
}

// A row whose text is cut can be read whole in its tooltip, without a scroll bar that would
// change the window's layout.
bool ReportTreeItem::textCut() const
{
    const QTreeWidget *tree = treeWidget();
    if (!tree)
        return false;
    // The row's room, from its indentation to the end of the column or of the view.
    const QRect row = tree->visualItemRect(this);
    const int room = qMin(row.right(), tree->viewport()->width() - 1) - row.left() + 1;
    const QStyle *style = tree->style();
    // The style leaves this margin on each side of the picture and of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    int needed = tree->fontMetrics().horizontalAdvance(text(0)) + 2 * margin;
    if (!icon(0).isNull()) {
        needed += 2 * margin
            + (tree->iconSize().isValid()
                   ? tree->iconSize().width()
                   : style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree));
    }
    return needed > room;
}

bool ReportTreeItem::unread() const
{
    return m_report.isValid() && m_marks.marks().isUnread(m_report);
}

bool ReportTreeItem::holdsUnread() const
{
    for (int i = 0; i < childCount(); ++i) {
        if (const auto *item = dynamic_cast<const ReportTreeItem *>(child(i));
            item && item->unread())
            return true;
    }
    return false;
}
