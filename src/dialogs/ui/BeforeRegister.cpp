#include "dialogs/ui/BeforeRegister.h"

#include "shell/ErrorTrap.h"
#include "shell/Twips.h"
#include "shell/ui/Banner.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BeforeRegister::BeforeRegister(bool &newAccountRequested, ErrorTrap &trap,
                               std::function<void()> openRegister, QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
    , m_newAccountRequested(newAccountRequested)
    , m_trap(trap)
    , m_openRegister(std::move(openRegister))
{
    setObjectName(QStringLiteral("BeforeRegister"));
    setWindowTitle(QStringLiteral(" Registration - Step 1 "));
    setFixedSize(twips(3855), twips(4575));

    auto *picture2
        = new Banner("Picture2", QStringLiteral("Welcome! Let us set up your account."), this);

    auto *note = new QGroupBox(QStringLiteral("Note:"), this);
    auto *label6 = new QLabel(note);
    label6->setObjectName(QStringLiteral("Label6"));
    label6->setWordWrap(true);
    label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The margins keep the wrapped text clear of the group's edges, since the note's own layout
    // has no side margins.
    label6->setContentsMargins(6, 4, 6, 4);
    label6->setText(QStringLiteral(
        "The Orvane software onlys works with a valid free or paid subscription from Maravel. "
        "If you have not registered for access at our website, you may create a new account "
        "by hitting \"I need an account\"."));

    auto *cmdHaveAccount = new QPushButton(QStringLiteral("I have an account"), note);
    cmdHaveAccount->setObjectName(QStringLiteral("cmdHaveAccount"));
    auto *cmdNewAccount = new QPushButton(QStringLiteral("I need an account"), note);
    cmdNewAccount->setObjectName(QStringLiteral("cmdNewAccount"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdHaveAccount);
    buttons->addWidget(cmdNewAccount);

    // With a wide system font the two captions need all the width the fixed window offers.
    note->setFlat(true);
    auto *noteLayout = new QVBoxLayout(note);
    noteLayout->setContentsMargins(0, 6, 0, 3);
    // Stretch 1 gives the text all spare height, which pushes the buttons to the bottom of the
    // note.
    noteLayout->addWidget(label6, 1);
    noteLayout->addLayout(buttons);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(6, 10, 6, 10);
    body->addWidget(note);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(picture2);
    // The banner keeps its own height; the body takes whatever height the fixed window has left.
    root->addLayout(body, 1);

    connect(cmdNewAccount, &QPushButton::clicked, this, &BeforeRegister::cmdNewAccountClick);
    connect(cmdHaveAccount, &QPushButton::clicked, this, &BeforeRegister::cmdHaveAccountClick);
}

// The buttons pass Escape on to the window, whichever of them has the focus.
void BeforeRegister::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape) {
        // Every key but Escape keeps QDialog's handling.
        QDialog::keyPressEvent(event);
        return;
    }
    // Escape counts as not wanting a new account; the window closes without running openRegister.
    m_newAccountRequested = false;
    close();
}

void BeforeRegister::cmdNewAccountClick()
{
    m_trap.trapErrors(QStringLiteral("INeedANewAccountClick"), [this](ErrorLine &) {
        m_newAccountRequested = true;
        close();
    });
}

void BeforeRegister::cmdHaveAccountClick()
{
    m_trap.trapErrors(QStringLiteral("CreateNewAccountButtonClick"), [this](ErrorLine &) {
        // This dialog closes before Register opens, so only Register is on screen. Because
        // openRegister returns only once Register has closed, the caller's exec of this dialog
        // ends after both.
        close();
        m_openRegister();
    });
}
