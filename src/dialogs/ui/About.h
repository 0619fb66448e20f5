#pragma once

#include <QWidget>

struct UserAccount;
class ErrorTrap;
class SettingsStore;

// The About box: a borderless picture with the account holder and the version, gone at a click
// or at Escape, Enter or Space.
class About : public QWidget
{
    Q_OBJECT

public:
    // The load replaces the names and address in `account` with what the store holds.
    About(const SettingsStore &settings, UserAccount &account, ErrorTrap &trap, QWidget *owner);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
