#pragma once

#include <QDialog>

#include <functional>

class ErrorTrap;

// The first-run question whether the user already has an account with the service.
class BeforeRegister : public QDialog
{
    Q_OBJECT

public:
    // `openRegister` shows the Register dialog modally and returns once it has closed.
    BeforeRegister(bool &newAccountRequested, ErrorTrap &trap, std::function<void()> openRegister,
                   QWidget *owner);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cmdNewAccountClick();
    void cmdHaveAccountClick();

    bool &m_newAccountRequested;
    ErrorTrap &m_trap;
    std::function<void()> m_openRegister;
};
