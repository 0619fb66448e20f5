/*
 * Builds the account settings window: four boxes filled from the stored account, password
 * included. Enter steps from box to box and, in the password box, saves. A save packs the entries
 * into a UserAccount and hands it to the inherited saveEntry with the password required, inside
 * the ErrorTrap. The Lost Password button closes the window and then calls the callback given at
 * construction, unless a save is running. The window deletes itself when closed, so it must be
 * created with new and no pointer to it may be used after it closes.
 */
#include "dialogs/ui/UserSettings.h"

#include "shell/ErrorTrap.h"
#include "shell/Twips.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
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

// Enter in a box moves on to the next one.
void focusNextOnEnter(QLineEdit *box, QLineEdit *next)
{
    // Using `next` as the context object ends the connection when either box is destroyed.
    QObject::connect(box, &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
}

} // namespace

UserSettings::UserSettings(const UserAccount &account, AccountSaver saver, ErrorTrap &trap,
                           std::function<void()> openLostPassword, QWidget *owner)
    : AccountDialog(saver, owner)
    , m_trap(trap)
    , m_openLostPassword(std::move(openLostPassword))
{
    setObjectName(QStringLiteral("UserSettings"));
    // Qt deletes the window once it has closed, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Orvane UserSettings"));
    setFixedSize(twips(4170), twips(4770));

    auto *group = new QGroupBox(QStringLiteral("User Settings"), this);
    m_txtFirstName = accountBox("TxtFirstName", group);
    m_txtLastName = accountBox("TxtLastName", group);
    m_txtEmail = accountBox("TxtEmail", group);
    m_txtPassword = accountBox("TxtPassword", group);
    // Masking only hides the characters on screen; text() still returns them as typed.
    m_txtPassword->setEchoMode(QLineEdit::Password);

    auto *rows = new QFormLayout;
    rows->addRow(QStringLiteral("First Name:"), m_txtFirstName);
    rows->addRow(QStringLiteral("Last Name:"), m_txtLastName);
    // The asterisks tie these two rows to the note below, which names them.
    rows->addRow(QStringLiteral("* Email:"), m_txtEmail);
    rows->addRow(QStringLiteral("* Password:"), m_txtPassword);

    auto *note = new QGroupBox(QStringLiteral("Note"), group);
    auto *noteText = new QLabel(QStringLiteral("* Ensure you fill in these two fields correctly "
                                               "as they are used to gain access to the market "
                                               "reports."),
                                note);
    noteText->setWordWrap(true);
    auto *noteLayout = new QVBoxLayout(note);
    noteLayout->addWidget(noteText);

    auto *inside = new QVBoxLayout(group);
    inside->addLayout(rows);
    // The stretch keeps the note at the bottom of the group and the rows at the top.
    inside->addStretch(1);
    inside->addWidget(note);

    // Enter has its own meaning in every box, so no button may act as the default.
    auto *lostPasswordCmd = new QPushButton(QStringLiteral("Lost Password?"), this);
    lostPasswordCmd->setObjectName(QStringLiteral("LostPasswordCMD"));
    lostPasswordCmd->setAutoDefault(false);
    auto *cmdRegister = new QPushButton(QStringLiteral("OK"), this);
    cmdRegister->setObjectName(QStringLiteral("CmdRegister"));
    cmdRegister->setAutoDefault(false);
    cmdRegister->setMinimumWidth(80);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lostPasswordCmd);
    buttons->addStretch(1);
    buttons->addWidget(cmdRegister);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    // Stretch factor 1 gives the group all spare height, leaving the button row at its natural
    // height at the bottom.
    root->addWidget(group, 1);
    root->addLayout(buttons);

    // Centres on the owner's screen if there is an owner, else on the primary screen. The
    // available geometry leaves out areas the system reserves, such as taskbars. This must follow
    // setFixedSize, because rect() must already hold the final size.
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    move(screen->availableGeometry().center() - rect().center());

    // Enter walks first name, last name, e-mail, then password; Enter in the password box saves,
    // exactly as OK does.
    focusNextOnEnter(m_txtFirstName, m_txtLastName);
    focusNextOnEnter(m_txtLastName, m_txtEmail);
    focusNextOnEnter(m_txtEmail, m_txtPassword);
    connect(m_txtPassword, &QLineEdit::returnPressed, this, &UserSettings::userSaveSettings);
    connect(cmdRegister, &QPushButton::clicked, this, &UserSettings::userSaveSettings);
    connect(lostPasswordCmd, &QPushButton::clicked, this, &UserSettings::lostPasswordClick);

    // Filling comes last because it needs every box to exist already.
    userSettingsFormLoad(account);
}

void UserSettings::userSettingsFormLoad(const UserAccount &account)
{
    m_trap.trapErrors(QStringLiteral("UserSettingsFormLoad"), [&](ErrorLine &) {
        m_txtFirstName->setText(account.FirstName);
        m_txtLastName->setText(account.LastName);
        m_txtEmail->setText(account.EmailAddress);
        // Unlike in Register, the stored password is placed in the box, masked.
        m_txtPassword->setText(account.Password);
    });
}

void UserSettings::userSaveSettings()
{
    const QString tag = QStringLiteral("UserSaveSettings");
    m_trap.trapErrors(tag, [&](ErrorLine &) {
        // The entries are taken exactly as typed, without trimming.
        const UserAccount entered { m_txtFirstName->text(), m_txtLastName->text(),
                                    m_txtEmail->text(), m_txtPassword->text() };
        // Passes the Required rule, where Register passes Optional; saveEntry applies the rule.
        saveEntry(entered, AccountSaver::PasswordRule::Required, tag);
    });
}

// Whatever was typed is dropped; the page opens once the window has gone. While a save is
// under way the window stays.
void UserSettings::lostPasswordClick()
{
    if (saving())
        return;
    close();
    // close() only schedules the deletion, so the callback member is still valid when it is called
    // here.
    m_openLostPassword();
}
