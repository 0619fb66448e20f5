/*
 * Connects a tree widget's mouse clicks and its Return and Enter keys to one callback, which
 * receives the node's first-column text and the path from TreeWidgetSink::fullPath. Keys act on
 * the current item and do nothing when there is none.
 */
#include "mainwindow/NodeClicks.h"

#include "catalogue/ui/TreeWidgetSink.h"

#include <QShortcut>
#include <QTreeWidget>

void forwardNodeClicks(QTreeWidget *tree,
                       std::function<void(const QString &text, const QString &fullPath)> click)
{
    const auto clicked = [click = std::move(click)](QTreeWidgetItem *item) {
        click(item->text(0), TreeWidgetSink::fullPath(item));
    };
    QObject::connect(tree, &QTreeWidget::itemClicked, tree, clicked);
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
        // WidgetShortcut makes each key fire only while the tree itself has focus; Enter is the
        // keypad key and Return the main one.
        auto *enter = new QShortcut(QKeySequence(key), tree, nullptr, nullptr, Qt::WidgetShortcut);
        QObject::connect(enter, &QShortcut::activated, tree, [tree, clicked] {
            if (QTreeWidgetItem *item = tree->currentItem())
                clicked(item);
        });
    }
}
