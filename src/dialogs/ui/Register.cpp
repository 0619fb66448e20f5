/*
 * Builds a fixed-size login dialog with name, e-mail and password boxes and fills the first three
 * from the given account. A click on its button, or Enter in the password box, packs the four
 * entries into a UserAccount and hands it to the inherited saveEntry with the Optional password
 * rule. Every step that touches the boxes runs inside the ErrorTrap under a routine tag. The
 * constructor creates all the boxes before its last step, registerFormLoad, fills them.
 */
#include "dialogs/ui/Register.h"

#include "shell/ErrorTrap.h"
#include "shell/Twips.h"
#include "shell/ui/Banner.h"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Creates a line edit owned by the given parent and gives it the object name the box is known by
// in the object tree.
QLineEdit *accountBox(const char *name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

Register::Register(const UserAccount &account, AccountSaver saver, ErrorTrap &trap, QWidget *owner)
    : AccountDialog(saver, owner)
    , m_trap(trap)
{
    setObjectName(QStringLiteral("Register"));
    setWindowTitle(QStringLiteral("Register Orvane"));
    // The size is written in the units twips() converts to pixels, and a fixed size means the user
    // cannot resize the window.
    setFixedSize(twips(4350), twips(6660));

    auto *registration = new QGroupBox(QStringLiteral("Registration"), this);

    // The banner is added first to the group's layout, so it sits above the form rows.
    auto *picture1
        = new Banner("Picture1", QStringLiteral("Log in with your Maravel account"), registration);

    m_txtFirstName = accountBox("TxtFirstName", registration);
    m_txtLastName = accountBox("TxtLastName", registration);
    m_txtEmail = accountBox("TxtEmail", registration);
    m_txtPassword = accountBox("TxtPassword", registration);
    // Password echo only masks what is shown; text() still returns the characters as typed, and
    // that is what cmdRegisterClick reads.
    m_txtPassword->setEchoMode(QLineEdit::Password);

    auto *rows = new QFormLayout;
    // Zero side margins keep the rows flush with the banner and the button; only 6 pixels are
    // added above and below the rows.
    rows->setContentsMargins(0, 6, 0, 6);
    rows->addRow(QStringLiteral("First Name:"), m_txtFirstName);
    rows->addRow(QStringLiteral("Last Name:"), m_txtLastName);
    rows->addRow(QStringLiteral("Email:"), m_txtEmail);
    rows->addRow(QStringLiteral("Password:"), m_txtPassword);

    // Enter belongs to the password box alone, so no button may act as the default.
    auto *cmdRegister = new QPushButton(QStringLiteral("Save settings and Log-In"), registration);
    cmdRegister->setObjectName(QStringLiteral("CmdRegister"));
    cmdRegister->setAutoDefault(false);
    cmdRegister->setMinimumHeight(30);

    auto *legal = new QFrame(registration);
    legal->setFrameShape(QFrame::StyledPanel);
    legal->setFrameShadow(QFrame::Sunken);
    auto *label4 = new QLabel(legal);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setWordWrap(true);
    // Dark red marks the notice as a warning, and word wrap lets the long text fill the frame's
    // width instead of widening the dialog.
    label4->setStyleSheet(QStringLiteral("QLabel { color: #8b0000; }"));
    label4->setText(QStringLiteral(
        "Warning: Orvane is protected by copyright law. Copying, distributing or altering this "
        "program, or any part of it, without the written permission of Maravel LLC is "
        "prohibited and will be prosecuted under civil and criminal law."));
    auto *legalLayout = new QVBoxLayout(legal);
    legalLayout->setContentsMargins(8, 6, 8, 6);
    legalLayout->addWidget(label4);

    auto *inside = new QVBoxLayout(registration);
    inside->addWidget(picture1);
    inside->addLayout(rows);
    inside->addWidget(cmdRegister);
    // The stretch takes all spare height, so the form stays at the top of the group and the notice
    // frame at the bottom.
    inside->addStretch(1);
    inside->addWidget(legal);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->addWidget(registration);

    // The button and Enter in the password box both lead to the same save routine; Enter in the
    // other three boxes is not connected here.
    connect(cmdRegister, &QPushButton::clicked, this, &Register::cmdRegisterClick);
    connect(m_txtPassword, &QLineEdit::returnPressed, this, &Register::cmdRegisterClick);

    // Filling comes last because it needs every box to exist already.
    registerFormLoad(account);
}

// The password box stays empty: a stored password is never shown here.
void Register::registerFormLoad(const UserAccount &account)
{
    // Only the three text fields are copied from the account.
    m_trap.trapErrors(QStringLiteral("RegisterFormLoad"), [&](ErrorLine &) {
        m_txtFirstName->setText(account.FirstName);
        m_txtLastName->setText(account.LastName);
        m_txtEmail->setText(account.EmailAddress);
    });
}

void Register::cmdRegisterClick()
{
    // The tag is built once and handed both to the trap and to saveEntry, so both name the same
    // routine.
    const QString tag = QStringLiteral("CmdRegister_Click");
    m_trap.trapErrors(tag, [&](ErrorLine &) {
        // The entries are taken exactly as typed, without trimming.
        const UserAccount entered { m_txtFirstName->text(), m_txtLastName->text(),
                                    m_txtEmail->text(), m_txtPassword->text() };
        // Passes the Optional rule, where UserSettings passes Required; saveEntry applies the
        // rule.
        saveEntry(entered, AccountSaver::PasswordRule::Optional, tag);
    });
}
