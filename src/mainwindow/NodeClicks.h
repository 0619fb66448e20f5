#pragma once

#include <functional>

class QString;
class QTreeWidget;

// Hands `click` the text and full path of a node of `tree` once per click, also on the node
// already selected; Enter on the current node is the same click from the keyboard.
void forwardNodeClicks(QTreeWidget *tree,
                       std::function<void(const QString &text, const QString &fullPath)> click);
