#pragma once

#include "catalogue/ReportTreeNode.h"
#include "catalogue/ReportTreeSink.h"
#include "shell/RuntimeError.h"

#include <QList>

#include <string>

// A report tree kept as a forest of nodes, for builders run without widgets. `failOn` names a
// node text whose addition fails.
class MemoryTreeSink : public ReportTreeSink
{
public:
    void clear() override { forest.clear(); }
    void addNode(int level, const ReportTreeNode &node) override
    {
        if (!failOn.isEmpty() && node.Text == failOn)
            throw RuntimeError(7);
        QList<ReportTreeNode> *siblings = &forest;
        for (int depth = 0; depth < level; ++depth) {
            if (siblings->isEmpty())
                throw RuntimeError(91);
            siblings = &siblings->last().Children;
        }
        siblings->append({node.Text, node.ImageKey, {}});
    }

    QList<ReportTreeNode> forest;
    QString failOn;
};

// One line per node, indented by level, with the node's image key: readable in a failure.
inline void appendOutline(std::string &text, const QList<ReportTreeNode> &nodes, int level)
{
    for (const ReportTreeNode &node : nodes) {
        text += std::string(2 * level, ' ') + node.Text.toStdString() + " ["
            + node.ImageKey.toStdString() + "]\n";
        appendOutline(text, node.Children, level + 1);
    }
}

inline std::string outline(const QList<ReportTreeNode> &forest)
{
    std::string text;
    appendOutline(text, forest, 0);
    return text;
}
