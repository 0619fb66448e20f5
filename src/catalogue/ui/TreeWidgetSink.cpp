#include "catalogue/ui/TreeWidgetSink.h"

#include "catalogue/ReportMarks.h"
#include "catalogue/ReportTreeNode.h"
#include "catalogue/ui/ReportTreeItem.h"
#include "shell/ErrorNumbers.h"
#include "shell/RuntimeError.h"

#include <QStringList>
#include <QTreeWidget>

namespace {

// Deleting this many nodes takes about a millisecond.
constexpr int disposalBatch = 8000;
// The largest subtree deleted in one go while a tree is built.
constexpr int smallSubtree = 64;

// The count of nodes in the item's subtree, itself included; counting stops above `limit`.
int subtreeSize(const QTreeWidgetItem *item, int limit)
{
    int size = 1;
    for (int i = 0; i < item->childCount() && size <= limit; ++i)
        size += subtreeSize(item->child(i), limit - size);
    return size;
}

QIcon picture(const QString &key)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(key));
}

} // namespace

TreeWidgetSink::TreeWidgetSink(QTreeWidget *tree, const ReportMarks &marks)
    : m_tree(tree)
    , m_marks(marks)
{
    if (m_tree) {
        QObject::connect(&marks, &ReportMarks::changed, m_tree,
                         [tree] { tree->viewport()->update(); });
    }
    for (const QString &key : { ImgNode::BlueFolder, ImgNode::Note, ImgNode::RedFolder })
        m_imgNode.insert(key, picture(key));
    QObject::connect(&m_disposal, &QTimer::timeout, [this] { deleteDiscardedBatch(); });
}

TreeWidgetSink::~TreeWidgetSink()
{
    qDeleteAll(m_discarded);
}

void TreeWidgetSink::clear()
{
    if (!m_tree)
        return;
    m_discarded += m_tree->invisibleRootItem()->takeChildren();
    m_deletionCredit = 0;
    if (!m_discarded.isEmpty())
        m_disposal.start(0);
}

// While a tree is built, each new node pays for the deletion of about one old one, so the memory
// freed is taken again soon after; the timer deletes what is left once no more nodes come.
void TreeWidgetSink::deleteDiscardedBatch()
{
    if (m_building) {
        m_building = false;
        return;
    }
    deleteDiscarded(disposalBatch, disposalBatch);
    if (m_discarded.isEmpty())
        m_disposal.stop();
}

// A node is deleted together with its subtree, which is the cheapest way to delete many nodes;
// a subtree of more than `largest` nodes is split into its children first.
int TreeWidgetSink::deleteDiscarded(int budget, int largest)
{
    while (!m_discarded.isEmpty()) {
        QTreeWidgetItem *item = m_discarded.last();
        const int size = subtreeSize(item, largest);
        if (size > largest) {
            m_discarded.removeLast();
            m_discarded += item->takeChildren();
            delete item;
            continue;
        }
        if (size > budget)
            break;
        m_discarded.removeLast();
        delete item;
        budget -= size;
    }
    return budget;
}

void TreeWidgetSink::addNode(int level, const ReportTreeNode &node)
{
    if (!m_tree)
        return;
    // The parent is found again from the widget each time: nothing is held that a clear by
    // someone else could leave dangling.
    QTreeWidgetItem *parent = m_tree->invisibleRootItem();
    for (int depth = 0; depth < level; ++depth) {
        if (parent->childCount() == 0)
            throw RuntimeError(ErrorNumbers::ObjectNotSet);
        parent = parent->child(parent->childCount() - 1);
    }
    // Old nodes go in groups of about `smallSubtree`, so that each subtree is measured once.
    if (!m_discarded.isEmpty()) {
        m_building = true;
        if (++m_deletionCredit >= smallSubtree)
            m_deletionCredit = deleteDiscarded(m_deletionCredit, smallSubtree);
    }
    parent->addChild(new ReportTreeItem(node, m_imgNode.value(node.ImageKey), m_marks));
}

QString TreeWidgetSink::fullPath(const QTreeWidgetItem *item)
{
    QStringList texts;
    for (; item; item = item->parent())
        texts.prepend(item->text(0));
    return texts.join(QLatin1Char('\\'));
}
