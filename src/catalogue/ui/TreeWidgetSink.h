#pragma once

#include "catalogue/ReportTreeSink.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

class QTreeWidget;
class ReportMarks;
class QTreeWidgetItem;

// Puts a report tree into a tree widget, with the pictures of the image list imgNode. Every node
// goes in with its text and picture already set, so whoever looks at the widget between two
// nodes sees a whole tree.
class TreeWidgetSink : public ReportTreeSink
{
public:
    // The rows show the marks, and are drawn again when they change.
    TreeWidgetSink(QTreeWidget *tree, const ReportMarks &marks);
    ~TreeWidgetSink() override;

    // The widget is empty at once; the old nodes are deleted as new ones come and a batch at a
    // time in later event rounds, since deleting a tree of the archive's size in one go would
    // freeze the window.
    void clear() override;
    // Fails with "Object variable or With block variable not set" when the level's parent is
    // missing. A report is named to a screen reader with its day as well.
    void addNode(int level, const ReportTreeNode &node) override;

    // The texts of the node and its ancestors, top first, joined by "\".
    static QString fullPath(const QTreeWidgetItem *item);

private:
    void deleteDiscardedBatch();
    // Answers what is left of the budget.
    int deleteDiscarded(int budget, int largest);

    QPointer<QTreeWidget> m_tree;
    const ReportMarks &m_marks;
    QHash<QString, QIcon> m_imgNode;
    QList<QTreeWidgetItem *> m_discarded;
    QTimer m_disposal;
    int m_deletionCredit = 0;
    // Whether nodes were added since the disposal timer last ran.
    bool m_building = false;
};
