#pragma once

#include <QWidget>

#include <functional>

struct AppState;
struct Platform;
class AccountStore;
class ErrorTrap;
class QLabel;
class QTimer;

// The splash window: refuses a second instance, greets the subscriber, and after three seconds
// or a click hands over to the main window.
class OrvaneIntro : public QWidget
{
    Q_OBJECT

public:
    using HandOver = std::function<void()>;

    OrvaneIntro(AppState &state, const Platform &platform, AccountStore &accounts, ErrorTrap &trap,
                HandOver handOver);

    // The splash window's load. False when another instance runs: the program must end.
    bool start();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handOverOnce(const QString &tag);
    void openHomePage();

    AppState &m_state;
    const Platform &m_platform;
    AccountStore &m_accounts;
    ErrorTrap &m_trap;
    HandOver m_handOver;
    bool m_handedOver = false;

    QLabel *m_userName;
    QLabel *m_webLink;
    QTimer *m_unload;
};
