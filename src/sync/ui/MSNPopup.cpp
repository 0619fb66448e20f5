/*
 * A frameless tool window placed above the taskbar as it is built, then moved by its timer: each
 * tick takes the next top, height and interval from AlertAnimation, applies them in twips turned
 * into pixels, and closes the window at the last step. Loading, each tick and the click run inside
 * the ErrorTrap under their own names. Closing deletes the popup, since WA_DeleteOnClose is set.
 */
#include "sync/ui/MSNPopup.h"

#include "shell/ui/AlwaysOnTop.h"
#include "shell/ErrorTrap.h"
#include "shell/Twips.h"
#include "sync/AlertPlacement.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

int pixels(int twipsValue)
{
    return twips(twipsValue);
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

// A screen reader announces the popup as a notification, by its text.
QAccessibleInterface *notificationAccessible(const QString &, QObject *object)
{
    // The factory answers only for popups; null lets Qt look for another interface for any other
    // object.
    if (auto *popup = qobject_cast<MSNPopup *>(object))
        return new QAccessibleWidget(popup, QAccessible::Notification);
    return nullptr;
}

} // namespace

MSNPopup::MSNPopup(ErrorTrap &trap, std::function<void()> bringMainWindowBack, bool unmanaged,
                   QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                  | Qt::WindowDoesNotAcceptFocus
                  | (unmanaged ? Qt::BypassWindowManagerHint : Qt::WindowFlags()))
    , m_trap(trap)
    , m_bringMainWindowBack(std::move(bringMainWindowBack))
    , m_messageLabel(new QLabel(messageText(), this))
    , m_timer1(new QTimer(this))
{
    // The static installs the factory once per process, however many popups are built.
    static const bool announcedAsNotification
        = (QAccessible::installFactory(notificationAccessible), true);
    Q_UNUSED(announcedAsNotification)
    setObjectName(QStringLiteral("MSNPopup"));
    setWindowTitle(QStringLiteral("Orvane PopUp"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Together with WindowDoesNotAcceptFocus, this keeps the keyboard in whatever window the user
    // is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_messageLabel->setObjectName(QStringLiteral("MessageLabel"));
    m_messageLabel->setGeometry(twipsRect(360, 960, 2055, 435));
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_messageLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    m_messageLabel->setFont(font);
    m_messageLabel->setCursor(Qt::PointingHandCursor);
    // The popup filters the label's events itself, so that a click on the text reaches
    // eventFilter.
    m_messageLabel->installEventFilter(this);
    setAccessibleDescription(m_messageLabel->text());

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(AlertAnimation::FirstInterval);
    connect(m_timer1, &QTimer::timeout, this, &MSNPopup::animate);

    // The timer starts here, in the constructor, before show() is ever called.
    placeOnLoad();
}

QString MSNPopup::messageText()
{
    return QStringLiteral("You've got new articles. Click here to read");
}

void MSNPopup::placeOnLoad()
{
    m_trap.trapErrors(QStringLiteral("OrvanePOPUPOnLoad"), [this](ErrorLine &) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // With no primary screen both rectangles are empty, and placement works from zero sizes.
        const QRect geometry = screen ? screen->geometry() : QRect();
        const QRect available = screen ? screen->availableGeometry() : QRect();
        AlertPlacement::Screen facts;
        facts.widthPixels = geometry.width();
        facts.heightPixels = geometry.height();
        facts.twipsPerPixelX = TwipsPerPixel;
        facts.twipsPerPixelY = TwipsPerPixel;
        const AlertPlacement::Place place
            = AlertPlacement::place(AlertPlacement::taskbarFromScreen(geometry, available), facts);

        m_screenOrigin = geometry.topLeft();
        m_left = place.left;
        applyTwips(place.top, place.height);
        // The screen height in twips is its pixel height times twips per pixel, the limit the
        // slide moves against.
        m_animation.emplace(place.top, place.height, facts.heightPixels * facts.twipsPerPixelY);
        SetTopmost(this);
        m_timer1->start();
    });
}

void MSNPopup::animate()
{
    m_trap.trapErrors(QStringLiteral("OrvanePOPUPTimer"), [this](ErrorLine &) {
        const AlertAnimation::Step step = m_animation->tick();
        m_timer1->setInterval(step.interval);
        // The flag keeps ClearTopmost to a single call, however many later steps still ask for it.
        if (step.clearTopmost && !m_topmostCleared) {
            ClearTopmost(this);
            m_topmostCleared = true;
        }
        applyTwips(step.top, step.height);
        // The timer stops first, so that no further tick reaches a popup that is about to be
        // deleted.
        if (step.close) {
            m_timer1->stop();
            close();
        }
    });
}

void MSNPopup::showMainWindow()
{
    m_trap.trapErrors(QStringLiteral("POPUP MessageLabelGotoMainFormError"), [this](ErrorLine &) {
        m_bringMainWindowBack();
        // Only hidden, not closed: the timer goes on stepping, and the close step still deletes
        // the popup.
        hide();
    });
}

// A window cannot be shown with no height at all: it keeps one pixel until it has risen.
void MSNPopup::applyTwips(int top, int height)
{
    setGeometry(m_screenOrigin.x() + pixels(m_left), m_screenOrigin.y() + pixels(top),
                pixels(AlertPlacement::Width), qMax(1, pixels(height)));
}

bool MSNPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_messageLabel && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        showMainWindow();
        // Returning true consumes the release, so the label does nothing more with it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MSNPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Drawn at the full height from the top, so that a rising window uncovers it downwards.
    const QRect full(0, 0, pixels(AlertPlacement::Width), pixels(AlertPlacement::Height));
    // Black fills the current window first; the gradient covers only the full-size rectangle
    // measured from the top.
    painter.fillRect(rect(), Qt::black);
    QLinearGradient shade(full.topLeft(), full.bottomLeft());
    shade.setColorAt(0, QColor(0x4C, 0x4C, 0x4C));
    shade.setColorAt(1, QColor(0x10, 0x10, 0x10));
    painter.fillRect(full, shade);

    // The border stands at fixed twips positions, whatever height the window has reached.
    painter.setPen(QPen(QColor(0xFF, 0x79, 0x01), 1));
    painter.drawLine(0, 0, pixels(2760), 0);
    painter.drawLine(0, 0, 0, pixels(1965));
    painter.drawLine(pixels(2780), 0, pixels(2780), pixels(1920));
    painter.drawLine(0, pixels(1960), pixels(2760), pixels(1960));
}
