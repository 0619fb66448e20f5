#pragma once

#include <QString>
#include <QWidget>
#include <functional>

struct UserAccount;
class AccountStore;
class ErrorTrap;
class InstanceChannel;
class InstanceLock;
class MessageBox;
class ProcessLauncher;
class QLabel;
class QTimer;

// The splash window: refuses a second instance, which asks the running one to come forward,
// greets the subscriber, and after three seconds or a click hands over to the main window.
class OrvaneIntro : public QWidget
{
    Q_OBJECT

public:
    using HandOver = std::function<void()>;

    // The splash reads the names into `account` and links to `homePage`, the service's home page.
    OrvaneIntro(UserAccount &account, QString homePage, InstanceLock &instance,
                InstanceChannel &channel, MessageBox &messages, ProcessLauncher &launcher,
                AccountStore &accounts, ErrorTrap &trap, HandOver handOver);

    // The splash window's load. False when another instance runs: the program must end.
    bool start();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handOverOnce(const QString &tag);
    void openHomePage();

    UserAccount &m_account;
    const QString m_homePage;
    InstanceLock &m_instance;
    InstanceChannel &m_channel;
    MessageBox &m_messages;
    ProcessLauncher &m_launcher;
    AccountStore &m_accounts;
    ErrorTrap &m_trap;
    HandOver m_handOver;
    bool m_handedOver = false;

    QLabel *m_userName;
    QLabel *m_webLink;
    QTimer *m_unload;
};
