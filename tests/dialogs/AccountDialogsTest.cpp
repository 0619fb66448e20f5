/*
 * Drives the account dialogs through real Qt widgets and checks what they write, show and leave
 * open. A ShellFixture supplies fake settings, keychain, message boxes and error window. Each test
 * builds an AccountDialogs owned by a plain QWidget and reaches its controls by object name.
 * Register opens modally through the BeforeRegister dialog, while UserSettings is a modeless child
 * of the owner. withDialog hides that difference, so the parameterised suites run the same checks
 * on both.
 */
#include "dialogs/ui/AccountDialogs.h"

#include "RecordingBrowser.h"
#include "ShellFixture.h"
#include "catalogue/ServiceAddresses.h"
#include "dialogs/ui/UserSettings.h"
#include "shell/RuntimeError.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Interaction = std::function<void(QDialog *)>;

// Object names of the four entry boxes, in the order Enter moves focus through them in
// UserSettings.
const char *const accountBoxes[] = { "TxtFirstName", "TxtLastName", "TxtEmail", "TxtPassword" };

template<typename Control> Control *child(QWidget *window, const char *name)
{
    // Searches every descendant by object name and returns null when no control matches.
    return window->findChild<Control *>(QString::fromLatin1(name));
}

QLineEdit *box(QWidget *window, const char *name)
{
    return child<QLineEdit>(window, name);
}

void retype(QWidget *window, const char *name, const QString &text)
{
    // Clears the box first so that the new text replaces the stored value instead of being added
    // to it. Key clicks go through the box's normal input handling, where setText would not.
    QLineEdit *edit = box(window, name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Runs `interact` on the modal dialog once its event loop runs. A dialog the interaction left
// open is closed afterwards, so that a failing test cannot hang.
void onNextModal(Interaction interact)
{
    // The zero-delay timer fires only once the caller has entered the modal event loop, so the
    // active modal widget is the dialog that was just opened. The QPointer notices if the
    // interaction has deleted the dialog.
    QTimer::singleShot(0, [interact = std::move(interact)] {
        const QPointer<QDialog> dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_FALSE(dialog.isNull()) << "no modal dialog is open";
        interact(dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
}

void processDeferredDeletes()
{
    // Runs pending deleteLater calls now, so a test can see whether a closed window was really
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A settings store that fails at a chosen key, as a store that has gone away would.
class BreakingSettingsStore : public MemorySettingsStore
{
public:
    // Throws before storing when the key matches, so writes lists only the keys written before the
    // failure.
    void write(const QString &section, const QString &key, const QString &value) override
    {
        if (key == failingKey)
            throw RuntimeError(70);
        MemorySettingsStore::write(section, key, value);
    }

    QString failingKey;
};

enum class Which { Register, UserSettings };

const char *nameOf(Which which)
{
    return which == Which::Register ? "Register" : "UserSettings";
}

// Lets gtest print the parameter by name instead of as raw bytes.
void PrintTo(Which which, std::ostream *out)
{
    *out << nameOf(which);
}

// This account is put in the shell state before each test. The dialogs must open with it, and
// refused or failed saves must leave it unchanged.
const UserAccount storedAccount { QStringLiteral("Jane"), QStringLiteral("Doe"),
                                  QStringLiteral("jane@example.com"), QStringLiteral("s3cret") };

class AccountDialogsTest : public testing::Test
{
protected:
    AccountDialogsTest() { shell.state.account = storedAccount; }

    // Builds the dialogs on the fixture's shared state and fakes, with owner as their parent. The
    // store is passed in so that a test can swap in one that fails.
    AccountDialogs makeDialogs(AccountStore &store)
    {
        return AccountDialogs(
            shell.state.account, shell.state.flags.NewAccountRequested,
            ServiceAddresses(shell.state.serviceBaseUrl), store, shell.fake.messages, shell.trap,
            readingPane, &owner);
    }

    // Only visible windows count, so a UserSettings window that is closed but not yet deleted is
    // left out.
    QList<UserSettings *> openUserSettings() const
    {
        QList<UserSettings *> open;
        for (UserSettings *window : owner.findChildren<UserSettings *>())
            if (window->isVisible())
                open.append(window);
        return open;
    }

    // Opens the dialog the way the program does and runs `interact` on it while it is open.
    void withDialog(AccountDialogs &dialogs, Which which, const Interaction &interact)
    {
        // UserSettings is modeless: showUserSettings returns with the window already open, so the
        // interaction runs on it directly.
        if (which == Which::UserSettings) {
            dialogs.showUserSettings();
            ASSERT_EQ(openUserSettings().size(), 1);
            interact(openUserSettings().constFirst());
            return;
        }
        // Register is reached only through BeforeRegister. The inner handler is queued before
        // cmdHaveAccount is clicked, so it fires inside Register's own event loop. Capturing by
        // reference holds because showBeforeRegisterModal returns only after both modals have
        // closed.
        onNextModal([&](QDialog *beforeRegister) {
            onNextModal([&](QDialog *registerDialog) {
                ASSERT_EQ(registerDialog->objectName(), QStringLiteral("Register"));
                EXPECT_FALSE(beforeRegister->isVisible());
                interact(registerDialog);
            });
            child<QPushButton>(beforeRegister, "cmdHaveAccount")->click();
        });
        dialogs.showBeforeRegisterModal();
    }

    ShellFixture shell;
    // Parent of every dialog; tests check that it is each dialog's parentWidget.
    QWidget owner;
    // The reading pane notes how many account windows were open when a page was asked for.
    struct ReadingPane : RecordingBrowser
    {
        explicit ReadingPane(AccountDialogsTest &test)
            : m_test(test)
        {
        }
        // Takes the count after the base class has logged the address, so a test can tell whether
        // UserSettings had closed before the page was requested.
        void Navigate(const QString &address) override
        {
            RecordingBrowser::Navigate(address);
            m_test.openAtNavigation = m_test.openUserSettings().size();
        }
        AccountDialogsTest &m_test;
    };

    ReadingPane readingPane { *this };
    // Stays -1 until the reading pane is asked to navigate.
    qsizetype openAtNavigation = -1;
};

// BeforeRegister: how it closes decides what the first load does next.

struct Closing
{
    const char *name;
    // Value of NewAccountRequested before the dialog opens; requestedAfter is the value it must
    // have once close has run.
    bool requestedBefore;
    Interaction close;
    bool requestedAfter;
};

void PrintTo(const Closing &c, std::ostream *out)
{
    *out << c.name;
}

class BeforeRegisterClosing : public AccountDialogsTest, public testing::WithParamInterface<Closing>
{
};

TEST_P(BeforeRegisterClosing, SetsTheNewAccountFlagAndStoresNothing)
{
    shell.state.flags.NewAccountRequested = GetParam().requestedBefore;
    AccountDialogs dialogs = makeDialogs(shell.accounts);
    int modalsSeen = 0;
    onNextModal([&](QDialog *dialog) {
        ++modalsSeen;
        EXPECT_EQ(dialog->parentWidget(), &owner);
        GetParam().close(dialog);
        EXPECT_FALSE(dialog->isVisible());
    });

    // Blocks until the modal closes; the handler queued above must be the only modal it sees.
    dialogs.showBeforeRegisterModal();

    EXPECT_EQ(modalsSeen, 1);
    EXPECT_EQ(shell.state.flags.NewAccountRequested, GetParam().requestedAfter);
    // Whichever way it is closed, BeforeRegister writes no settings and does not end the first
    // run.
    EXPECT_TRUE(shell.fake.settings.writes.isEmpty());
    EXPECT_TRUE(shell.accounts.IsFirstRun());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BeforeRegisterClosing,
    testing::Values(
        Closing { "EscapeOnTheWindow", true,
                  [](QDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }, false },
        Closing { "EscapeOnAButton", true,
                  [](QDialog *dialog) {
                      QTest::keyClick(child<QPushButton>(dialog, "cmdHaveAccount"), Qt::Key_Escape);
                  },
                  false },
        Closing { "INeedAnAccount", false,
                  [](QDialog *dialog) { child<QPushButton>(dialog, "cmdNewAccount")->click(); },
                  true },
        Closing { "CloseBoxKeepsTrue", true, [](QDialog *dialog) { dialog->close(); }, true },
        Closing { "CloseBoxKeepsFalse", false, [](QDialog *dialog) { dialog->close(); }, false }),
    [](const testing::TestParamInfo<Closing> &info) { return std::string(info.param.name); });

// What Register and UserSettings have in common, and where they differ.

class BothDialogs : public AccountDialogsTest, public testing::WithParamInterface<Which>
{
};

TEST_P(BothDialogs, OpenWithTheAccountButOnlyUserSettingsShowsThePassword)
{
    AccountDialogs dialogs = makeDialogs(shell.accounts);
    bool seen = false;
    withDialog(dialogs, GetParam(), [&](QDialog *dialog) {
        seen = true;
        EXPECT_EQ(dialog->parentWidget(), &owner);
        EXPECT_EQ(box(dialog, "TxtFirstName")->text(), storedAccount.FirstName);
        EXPECT_EQ(box(dialog, "TxtLastName")->text(), storedAccount.LastName);
        EXPECT_EQ(box(dialog, "TxtEmail")->text(), storedAccount.EmailAddress);
        // Register starts with an empty password box even though an account is stored, and both
        // dialogs mask what is typed.
        EXPECT_EQ(box(dialog, "TxtPassword")->text(),
                  GetParam() == Which::Register ? QString() : storedAccount.Password);
        EXPECT_EQ(box(dialog, "TxtPassword")->echoMode(), QLineEdit::Password);
    });
    EXPECT_TRUE(seen);
}

TEST_P(BothDialogs, FailedWriteIsReportedUnderTheSaveTagAndKeepsTheDialogOpen)
{
    BreakingSettingsStore broken;
    // The dialogs write First Name, Last Name and Email Address in that order, so failing at Email
    // Address leaves exactly the first two stored.
    broken.failingKey = QStringLiteral("Email Address");
    AccountStore store(broken, shell.fake.credentials, shell.fake.messages, shell.trap);
    AccountDialogs dialogs = makeDialogs(store);

    withDialog(dialogs, GetParam(), [&](QDialog *dialog) {
        retype(dialog, "TxtPassword", QStringLiteral("new"));
        child<QPushButton>(dialog, "CmdRegister")->click();
        EXPECT_TRUE(dialog->isVisible());
    });

    // The error is recorded under the tag of the dialog that saved, with the number the store
    // threw, and the error window opens once.
    EXPECT_EQ(shell.state.lastError.LastErrorRoutine,
              GetParam() == Which::Register ? QStringLiteral("CmdRegister_Click")
                                            : QStringLiteral("UserSaveSettings"));
    EXPECT_EQ(shell.state.lastError.LastErrorNumber, 70);
    EXPECT_EQ(shell.errorWindow.opened, 1);
    EXPECT_EQ(broken.writes,
              QStringList({ QStringLiteral("User Settings/First Name"),
                            QStringLiteral("User Settings/Last Name") }));
}

TEST_P(BothDialogs, AStoreThatCannotBeWrittenKeepsTheDialogOpenWithWhatWasTyped)
{
    // Here the store fails as a whole rather than at one key.
    shell.fake.settings.failSync = true;
    AccountDialogs dialogs = makeDialogs(shell.accounts);

    withDialog(dialogs, GetParam(), [&](QDialog *dialog) {
        retype(dialog, "TxtFirstName", QStringLiteral("Typed"));
        retype(dialog, "TxtPassword", QStringLiteral("new"));
        child<QPushButton>(dialog, "CmdRegister")->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(box(dialog, "TxtFirstName")->text(), QStringLiteral("Typed"));
    });

    EXPECT_EQ(shell.errorWindow.opened, 1);
    EXPECT_EQ(shell.state.lastError.LastErrorNumber, 75);
    // The typed first name does not reach the shared account when the store fails.
    EXPECT_EQ(shell.state.account.FirstName, storedAccount.FirstName);
}

// A save waits for the keychain as long as its own prompt keeps the user. Meanwhile the dialog
// answers but will not close under the save, whichever way the user tries; it closes once the
// keychain has answered.
TEST_P(BothDialogs, StaysOpenThroughASlowKeychainAndClosesWhenItAnswers)
{
    // The fake keychain holds each request in pending until answer() is called.
    shell.fake.credentials.answerLater = true;
    AccountDialogs dialogs = makeDialogs(shell.accounts);

    withDialog(dialogs, GetParam(), [&](QDialog *dialog) {
        const QPointer<QDialog> watched(dialog);
        retype(dialog, "TxtPassword", QStringLiteral("new"));
        child<QPushButton>(dialog, "CmdRegister")->click();
        ASSERT_EQ(shell.fake.credentials.pending.size(), 1);

        // Escape, the close box, lost password and a second save must all be ignored while the
        // save is pending. LostPasswordCMD is not looked up as certain, hence the null check. The
        // pending count staying at 1 shows the second click starts no new request.
        QTest::keyClick(box(dialog, "TxtEmail"), Qt::Key_Escape);
        dialog->close();
        if (auto *lostPassword = child<QPushButton>(dialog, "LostPasswordCMD"))
            lostPassword->click();
        child<QPushButton>(dialog, "CmdRegister")->click();
        // Deferred deletes are flushed, so a window that had only been scheduled for deletion
        // would show up as null here.
        processDeferredDeletes();
        ASSERT_FALSE(watched.isNull());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(readingPane.navigations.isEmpty());
        EXPECT_EQ(shell.fake.credentials.pending.size(), 1);

        // The answer completes the save and closes the dialog; the window may already be gone,
        // hence the guarded check.
        shell.fake.credentials.answer();
        EXPECT_FALSE(watched && watched->isVisible());
    });

    EXPECT_EQ(shell.state.account.Password, QStringLiteral("new"));
    EXPECT_FALSE(shell.accounts.IsFirstRun());
    EXPECT_EQ(shell.errorWindow.opened, 0);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, BothDialogs,
                         testing::Values(Which::Register, Which::UserSettings),
                         [](const testing::TestParamInfo<Which> &info) {
                             return std::string(nameOf(info.param));
                         });

struct Saving
{
    const char *name;
    Which which;
    const char *email;
    const char *password;
    // Whether to save with Return in the password box instead of clicking CmdRegister.
    bool byEnter;
    // The refusal's title, or empty when the entry is stored and the dialog closes.
    const char *refusal;
};

void PrintTo(const Saving &c, std::ostream *out)
{
    *out << c.name;
}

class SavingTable : public AccountDialogsTest, public testing::WithParamInterface<Saving>
{
};

TEST_P(SavingTable, StoresOrRefusesAndKeepsTheDialogOpen)
{
    const Saving &c = GetParam();
    const bool refused = *c.refusal != '\0';
    AccountDialogs dialogs = makeDialogs(shell.accounts);
    const UserAccount entered { QStringLiteral("John"), QStringLiteral("Roe"),
                                QString::fromLatin1(c.email), QString::fromLatin1(c.password) };

    withDialog(dialogs, c.which, [&](QDialog *dialog) {
        retype(dialog, "TxtFirstName", entered.FirstName);
        retype(dialog, "TxtLastName", entered.LastName);
        retype(dialog, "TxtEmail", entered.EmailAddress);
        retype(dialog, "TxtPassword", entered.Password);
        if (c.byEnter)
            QTest::keyClick(box(dialog, "TxtPassword"), Qt::Key_Return);
        else
            child<QPushButton>(dialog, "CmdRegister")->click();

        // A refused save keeps the dialog open with the typed address still in place; a stored
        // save closes the dialog.
        EXPECT_EQ(dialog->isVisible(), refused);
        EXPECT_EQ(box(dialog, "TxtEmail")->text(), entered.EmailAddress);
    });

    QStringList titles;
    for (const FakeMessageBox::Shown &message : shell.fake.messages.shown)
        titles.append(message.title);
    if (refused) {
        EXPECT_EQ(titles, QStringList(QString::fromLatin1(c.refusal)));
        EXPECT_TRUE(shell.fake.settings.writes.isEmpty());
        EXPECT_EQ(shell.state.account.EmailAddress, storedAccount.EmailAddress);
        EXPECT_EQ(shell.state.account.Password, storedAccount.Password);
    } else {
        EXPECT_TRUE(titles.isEmpty());
        // Four settings writes, and the password goes to the keychain under "Password".
        EXPECT_EQ(shell.fake.settings.writes.size(), 4);
        EXPECT_EQ(shell.fake.credentials.secrets.value(QStringLiteral("Password"), "<absent>"),
                  entered.Password);
        EXPECT_EQ(shell.state.account.FirstName, entered.FirstName);
        EXPECT_EQ(shell.state.account.EmailAddress, entered.EmailAddress);
        EXPECT_EQ(shell.state.account.Password, entered.Password);
    }
    // After either outcome NewAccountRequested must be false.
    EXPECT_FALSE(shell.state.flags.NewAccountRequested);
}

// Register accepts an empty password and UserSettings refuses it; in both dialogs an address needs
// an at sign and a full stop.
INSTANTIATE_TEST_SUITE_P(
    Entries, SavingTable,
    testing::Values(
        Saving { "RegisterRefusesAnAddressWithoutFullStop", Which::Register, "john@roe", "pw",
                 false, "Bad Email" },
        Saving { "UserSettingsRefusesAnAddressWithoutAtSign", Which::UserSettings, "john.roe", "pw",
                 true, "Bad Email" },
        Saving { "RegisterStoresAnEmptyPassword", Which::Register, "john@roe.com", "", true, "" },
        Saving { "UserSettingsRefusesAnEmptyPassword", Which::UserSettings, "john@roe.com", "",
                 false, "No Password" },
        Saving { "RegisterSavesOnClick", Which::Register, "john@roe.com", "pw", false, "" },
        Saving { "UserSettingsSavesOnEnter", Which::UserSettings, "john@roe.com", "pw", true, "" }),
    [](const testing::TestParamInfo<Saving> &info) { return std::string(info.param.name); });

// UserSettings on its own.

TEST_F(AccountDialogsTest, UserSettingsEnterMovesThroughTheBoxesBeforeSaving)
{
    AccountDialogs dialogs = makeDialogs(shell.accounts);
    dialogs.showUserSettings();
    UserSettings *window = openUserSettings().value(0);
    ASSERT_NE(window, nullptr);

    // Return in each of the first three boxes moves focus to the next box and saves nothing;
    // Return in the password box saves and closes.
    for (int row = 0; row + 1 < 4; ++row) {
        SCOPED_TRACE(accountBoxes[row]);
        QTest::keyClick(box(window, accountBoxes[row]), Qt::Key_Return);
        EXPECT_EQ(window->focusWidget(), box(window, accountBoxes[row + 1]));
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_TRUE(shell.fake.settings.writes.isEmpty());

    QTest::keyClick(box(window, "TxtPassword"), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(shell.fake.settings.writes.size(), 4);
}

class UserSettingsEscape : public AccountDialogsTest,
                           public testing::WithParamInterface<const char *>
{
};

TEST_P(UserSettingsEscape, ClosesWithoutSavingAndDestroysTheWindow)
{
    AccountDialogs dialogs = makeDialogs(shell.accounts);
    dialogs.showUserSettings();
    QPointer<UserSettings> window = openUserSettings().value(0);
    ASSERT_FALSE(window.isNull());
    retype(window, "TxtFirstName", QStringLiteral("Changed"));
    // The parameter names the control inside the window that receives Escape.
    QWidget *control = child<QWidget>(window, GetParam());
    ASSERT_NE(control, nullptr);

    QTest::keyClick(control, Qt::Key_Escape);

    // Escape hides the window at once, but the window is destroyed only when deferred deletes run;
    // the changed first name is not saved.
    EXPECT_FALSE(window->isVisible());
    processDeferredDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(shell.fake.settings.writes.isEmpty());
    EXPECT_EQ(shell.state.account.FirstName, storedAccount.FirstName);
}

INSTANTIATE_TEST_SUITE_P(Controls, UserSettingsEscape,
                         testing::Values("TxtFirstName", "TxtLastName", "TxtEmail", "TxtPassword",
                                         "LostPasswordCMD", "CmdRegister"));

TEST_F(AccountDialogsTest, LostPasswordClosesFirstThenNavigatesAndStoresNothing)
{
    shell.state.serviceBaseUrl = QStringLiteral("https://reports.example.net");
    AccountDialogs dialogs = makeDialogs(shell.accounts);
    dialogs.showUserSettings();
    UserSettings *window = openUserSettings().value(0);
    ASSERT_NE(window, nullptr);
    retype(window, "TxtEmail", QStringLiteral("other@example.com"));

    child<QPushButton>(window, "LostPasswordCMD")->click();

    // The page address is the service base address followed by a fixed path.
    EXPECT_EQ(readingPane.navigations,
              QStringList(QStringLiteral("https://reports.example.net/orvane/LostPassword.asp")));
    // A count of zero at navigation time shows the window closed before the page was requested.
    EXPECT_EQ(openAtNavigation, 0);
    EXPECT_TRUE(shell.fake.settings.writes.isEmpty());
    EXPECT_TRUE(shell.fake.credentials.secrets.isEmpty());
    EXPECT_EQ(shell.state.account.EmailAddress, storedAccount.EmailAddress);
}

TEST_F(AccountDialogsTest, ShowUserSettingsKeepsOneWindowAndItsEdits)
{
    AccountDialogs dialogs = makeDialogs(shell.accounts);
    dialogs.showUserSettings();
    UserSettings *first = openUserSettings().value(0);
    ASSERT_NE(first, nullptr);
    retype(first, "TxtFirstName", QStringLiteral("Half-typed"));

    // A second call brings back the window that is already open instead of making another, so
    // half-typed edits survive.
    dialogs.showUserSettings();

    EXPECT_EQ(owner.findChildren<UserSettings *>(), QList<UserSettings *>({ first }));
    EXPECT_EQ(box(first, "TxtFirstName")->text(), QStringLiteral("Half-typed"));

    // A closed window still awaiting deletion does not stand in for a new one.
    first->close();
    dialogs.showUserSettings();
    const QList<UserSettings *> open = openUserSettings();
    ASSERT_EQ(open.size(), 1);
    EXPECT_NE(open.constFirst(), first);
    // The new window starts from the stored account, not from the edits made in the closed one.
    EXPECT_EQ(box(open.constFirst(), "TxtFirstName")->text(), storedAccount.FirstName);
}

} // namespace
