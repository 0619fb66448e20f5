#pragma once

struct ReportTreeNode;

// Where a tree builder puts its nodes, one at a time, each parent before its children.
class ReportTreeSink
{
public:
    virtual ~ReportTreeSink() = default;

    virtual void clear() = 0;
    // Adds the node's text and image as the last child of the node most recently added at
    // level - 1, or at the top for level 0. Its children arrive as nodes of the next level.
    virtual void addNode(int level, const ReportTreeNode &node) = 0;
};
