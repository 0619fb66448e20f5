#pragma once

#include <QHash>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The main window's menu bar and the tray's pop-up menu. Every item is a QAction whose object
// name is the item's name, so that the window connects the commands by name.
class MainMenus : public QObject
{
    Q_OBJECT

public:
    MainMenus(QMenuBar *menuBar, QWidget *owner);

    QAction *action(const QString &name) const;
    QMenu *trayMenu() const { return m_trayMenu; }

    // One row of a menu table.
    struct Item;

private:
    void fill(QMenu *menu, const Item *items, int count);

    QHash<QString, QAction *> m_actions;
    QMenu *m_trayMenu;
};
