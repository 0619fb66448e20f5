#pragma once

#include <QString>
#include <QTreeWidgetItem>

struct ReportTreeNode;

// A node of a report tree in a tree widget. What a screen reader hears for it is made when the
// accessibility layer asks, from the texts shown, so building a large tree stores nothing more
// than its texts and pictures.
class ReportTreeItem : public QTreeWidgetItem
{
public:
    ReportTreeItem(const ReportTreeNode &node, const QIcon &picture);

    // Qt::AccessibleTextRole of column 0 answers the node's spoken text; everything else as
    // stored.
    QVariant data(int column, int role) const override;

private:
    const QString m_imageKey;
};
