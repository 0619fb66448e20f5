#pragma once

#include "sync/AlertAnimation.h"

#include <QWidget>
#include <functional>
#include <optional>

class ErrorTrap;
class QLabel;
class QTimer;

// The new-report popup: a small borderless window, not in the taskbar, that rises from the
// taskbar, rests six seconds, slides away behind it and closes itself (deleting itself). A click
// on its text brings the main window forward and hides the popup, whose slide runs on unseen.
class MSNPopup : public QWidget
{
    Q_OBJECT

public:
    // `bringMainWindowBack` restores the main window, maximised and in front, from any state.
    // `unmanaged`: the window manager is left out, where window managers would list the popup
    // among the program's windows (in a taskbar, say).
    MSNPopup(ErrorTrap &trap, std::function<void()> bringMainWindowBack, bool unmanaged = false,
             QWidget *parent = nullptr);

    // The text the popup shows.
    static QString messageText();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeOnLoad();
    void animate();
    void showMainWindow();
    // Top and height in twips; the left edge stays where it was placed.
    void applyTwips(int top, int height);

    ErrorTrap &m_trap;
    std::function<void()> m_bringMainWindowBack;
    QLabel *m_messageLabel;
    QTimer *m_timer1;
    QPoint m_screenOrigin;
    int m_left = 0;
    std::optional<AlertAnimation> m_animation;
    bool m_topmostCleared = false;
};
