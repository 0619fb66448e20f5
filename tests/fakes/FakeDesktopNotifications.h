#pragma once

#include "platform/DesktopNotifications.h"

#include <QList>

// Records the notices sent; the test clicks the last one, or has the service refuse it.
class FakeDesktopNotifications : public DesktopNotifications
{
public:
    bool available() const override { return running; }
    void show(const Notice &notice, std::function<void()> clicked,
              std::function<void()> refused) override
    {
        sent << notice;
        m_clicked = std::move(clicked);
        m_refused = std::move(refused);
    }

    void clickLast() { m_clicked(); }
    void refuseLast() { m_refused(); }

    bool running = false;
    QList<Notice> sent;

private:
    std::function<void()> m_clicked;
    std::function<void()> m_refused;
};
