#include "catalogue/ui/ReportTreeItem.h"

#include "catalogue/ReportNodeTexts.h"
#include "catalogue/ReportTreeNode.h"

ReportTreeItem::ReportTreeItem(const ReportTreeNode &node, const QIcon &picture)
    : QTreeWidgetItem(QStringList(node.Text))
    , m_imageKey(node.ImageKey)
{
    setIcon(0, picture);
}

QVariant ReportTreeItem::data(int column, int role) const
{
    if (column != 0 || role != Qt::AccessibleTextRole)
        return QTreeWidgetItem::data(column, role);
    const QTreeWidgetItem *above = parent();
    return ReportNodeTexts::spokenText({ text(0), m_imageKey, {} },
                                       above ? above->text(0) : QString());
}
