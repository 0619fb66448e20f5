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
    // `bringMainWindowForward` maximises, shows and raises the main window.
    MSNPopup(ErrorTrap &trap, std::function<void()> bringMainWindowForward,
             QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeOnLoad();
    void Timer1_Timer();
    void MessageLabel_Click();
    // Top and height in twips; the left edge stays where it was placed.
    void applyTwips(int top, int height);

    ErrorTrap &m_trap;
    std::function<void()> m_bringMainWindowForward;
    QLabel *m_messageLabel;
    QTimer *m_timer1;
    QPoint m_screenOrigin;
    int m_left = 0;
    std::optional<AlertAnimation> m_animation;
    bool m_topmostCleared = false;
};
