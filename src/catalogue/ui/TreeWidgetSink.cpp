#include "catalogue/ui/TreeWidgetSink.h"

#include "catalogue/ReportTreeNode.h"
#include "catalogue/ui/ReportTreeItem.h"
#include "shell/ErrorNumbers.h"
#include "shell/RuntimeError.h"

#include <QStringList>
#include <QTreeWidget>

namespace {

// Deleting this many nodes takes about a millisecond.
constexpr int disposalBatch = 2000;

QIcon picture(const QString &key)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(key));
}

} // namespace

TreeWidgetSink::TreeWidgetSink(QTreeWidget *tree)
    : m_tree(tree)
{
    for (const QString &key : {ImgNode::BlueFolder, ImgNode::Note, ImgNode::RedFolder})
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
    if (!m_discarded.isEmpty())
        m_disposal.start(0);
}

void TreeWidgetSink::deleteDiscardedBatch()
{
    for (int deleted = 0; deleted < disposalBatch && !m_discarded.isEmpty(); ++deleted) {
        // The deepest last node goes first: its deletion has no subtree to walk and leaves its
        // parent's other children where they are.
        QTreeWidgetItem *item = m_discarded.last();
        while (item->childCount() > 0)
            item = item->child(item->childCount() - 1);
        if (item == m_discarded.last())
            m_discarded.removeLast();
        delete item;
    }
    if (m_discarded.isEmpty())
        m_disposal.stop();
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
    parent->addChild(new ReportTreeItem(node, m_imgNode.value(node.ImageKey)));
}

QString TreeWidgetSink::fullPath(const QTreeWidgetItem *item)
{
    QStringList texts;
    for (; item; item = item->parent())
        texts.prepend(item->text(0));
    return texts.join(QLatin1Char('\\'));
}
