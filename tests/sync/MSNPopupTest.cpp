/*
 * Tests the new-articles popup that AlertPopups raises: its window flags, its message label and
 * slide timer, how a second show reuses an open popup, how a closed popup makes way for a new one,
 * and when the desktop notification service carries the alert instead. Each test builds a
 * PopupFixture and asks AlertPopups to show the popup. AlertPopups does not hand the popup back,
 * so the test then finds the MSNPopup among the application's top-level widgets. Each test deletes
 * the popup itself before the fixture goes out of scope.
 */
#include "sync/ui/MSNPopup.h"

#include "CountingErrorWindow.h"
#include "FakeConnectionState.h"
#include "FakeDesktopNotifications.h"
#include "FakeMessageBox.h"
#include "FakeWindowSystem.h"
#include "shell/ErrorRecord.h"
#include "shell/ErrorTrap.h"
#include "shell/StatusLine.h"
#include "sync/ui/AlertPopups.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Wires AlertPopups to fakes. broughtBack counts calls of the bring-back callback, and newTitles
// feeds the second callback, whose titles become a notice's body.
struct PopupFixture
{
    // This runs in the body, after every member is built, so errorWindow exists when the trap
    // attaches it. errorWindow.opened then counts the errors the trap reports.
    PopupFixture() { trap.attachWindow(&errorWindow); }

    // Returns the first top-level MSNPopup, or null when none is open. A notice shown in the
    // popup's place leaves none.
    static MSNPopup *popup()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<MSNPopup *>(widget))
                return found;
        }
        return nullptr;
    }

    FakeConnectionState connection;
    FakeMessageBox messages;
    // Members are built in declaration order, so connection and messages must stay above status,
    // and record and status must stay above trap.
    StatusLine status { connection, messages };
    ErrorRecord record;
    ErrorTrap trap { record, status };
    CountingErrorWindow errorWindow;
    int broughtBack = 0;
    FakeWindowSystem windowSystem;
    FakeDesktopNotifications notifications;
    QStringList newTitles { QStringLiteral("Equity Strategy"), QStringLiteral("Bond Market Outlook") };
    AlertPopups popups { trap, windowSystem, notifications, [this] { ++broughtBack; },
                         [this] { return newTitles; } };
};

TEST(MSNPopup, BorderlessOutOfTheTaskbarWithItsClickableMessage)
{
    PopupFixture f;
    f.popups.showMSNPopup();
    MSNPopup *popup = PopupFixture::popup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(popup->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // A window manager would list it among the program's windows, in a taskbar say.
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::BypassWindowManagerHint));
    EXPECT_EQ(popup->width(), 2790 / 15);

    auto *label = popup->findChild<QLabel *>(QStringLiteral("MessageLabel"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("You've got new articles. Click here to read"));
    EXPECT_EQ(label->geometry(), QRect(24, 64, 137, 29));
    EXPECT_EQ(label->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(label->wordWrap());

    auto *timer = popup->findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    delete popup;
}

TEST(MSNPopup, ASecondShowOnlyMakesTheOpenPopupVisible)
{
    PopupFixture f;
    f.popups.showMSNPopup();
    QPointer<MSNPopup> popup = PopupFixture::popup();
    ASSERT_TRUE(popup);
    auto *timer = popup->findChild<QTimer *>(QStringLiteral("Timer1"));
    // The first tick, after 500 ms, starts the slide.
    ASSERT_TRUE(QTest::qWaitFor([timer] { return timer->interval() != 500; }, 5000));
    // The position and interval once the slide has begun. They show that a later show neither
    // moves the popup back nor restarts the timer.
    const QRect moved = popup->geometry();
    const int interval = timer->interval();

    // Hidden by a click on its text: the main window comes forward, the slide runs on.
    auto *label = popup->findChild<QLabel *>(QStringLiteral("MessageLabel"));
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(f.broughtBack, 1);

    f.popups.showMSNPopup();
    // The same object comes back: a show while a hidden popup exists makes that popup visible
    // instead of building another.
    EXPECT_EQ(PopupFixture::popup(), popup.data());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->geometry().top(), moved.top());
    EXPECT_EQ(timer->interval(), interval);
    // Neither the click nor the second show reported an error through the trap.
    EXPECT_EQ(f.errorWindow.opened, 0);
    delete popup.data();
}

TEST(MSNPopup, AClosedPopupMakesWayForANewOne)
{
    PopupFixture f;
    f.popups.showMSNPopup();
    QPointer<MSNPopup> first = PopupFixture::popup();
    ASSERT_TRUE(first);
    first->close();
    // close schedules the popup's deletion, and delivering the posted DeferredDelete events
    // carries it out, so the QPointer goes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(first);

    f.popups.showMSNPopup();
    MSNPopup *second = PopupFixture::popup();
    ASSERT_TRUE(second);
    // A fresh popup starts its timer at 500 ms, not at the interval the first popup had reached.
    EXPECT_EQ(second->findChild<QTimer *>(QStringLiteral("Timer1"))->interval(), 500);
    delete second;
}

// Where the window system would not put the popup above the taskbar, the desktop's notification
// service shows the alert, and a click on the notice brings the main window back as a click on
// the popup does. A service that refuses the notice, or none, leaves the alert to the popup.
TEST(AlertPopups, ANoticeWhereThePopupCannotBePlaced)
{
    // Each case sets the window system and whether the notification service runs. notice says
    // whether a notice, not a popup, should carry the alert.
    const struct
    {
        const char *name;
        bool wayland;
        bool serviceRunning;
        bool notice;
    } cases[] = {
        { "X11", false, true, false },
        { "WaylandWithService", true, true, true },
        { "WaylandWithoutService", true, false, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PopupFixture f;
        if (c.wayland)
            f.windowSystem.wayland();
        f.notifications.running = c.serviceRunning;
        f.popups.showMSNPopup();
        // Owns whatever popup appeared, so it is deleted at the end of each iteration, including
        // on continue.
        std::unique_ptr<MSNPopup> popup(PopupFixture::popup());
        EXPECT_EQ(bool(popup), !c.notice);
        ASSERT_EQ(f.notifications.sent.size(), c.notice ? 1 : 0);
        if (!c.notice)
            continue;
        EXPECT_EQ(f.notifications.sent[0].summary,
                  QStringLiteral("You've got new articles. Click here to read"));
        // The body is the newTitles list joined with newlines.
        EXPECT_EQ(f.notifications.sent[0].body,
                  QStringLiteral("Equity Strategy\nBond Market Outlook"));
        EXPECT_EQ(f.notifications.sent[0].defaultActionLabel, QStringLiteral("Open Orvane"));
        // A click on the notice's default action calls the same bring-back callback as a click on
        // the popup's text.
        f.notifications.clickLast();
        EXPECT_EQ(f.broughtBack, 1);

        f.popups.showMSNPopup();
        // The service turns down the second notice, so the popup is shown after all. reset frees
        // nothing here, because the notice case left the pointer null.
        f.notifications.refuseLast();
        popup.reset(PopupFixture::popup());
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->isVisible());
    }
}

} // namespace
