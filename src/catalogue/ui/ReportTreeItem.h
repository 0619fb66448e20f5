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

    // Qt::AccessibleTextRole of column 0 answers the node's spoken text; Qt::ToolTipRole its whole
    // text while the tree is too narrow to show it; everything else as stored.
    QVariant data(int column, int role) const override;

private:
    // Whether the tree shows the text cut, as the style lays out its picture and text.
    bool textCut() const;

    const QString m_imageKey;
};
