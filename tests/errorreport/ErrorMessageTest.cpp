/*
 * Tests for the error window that ErrorMessageLauncher opens when the shell's trap reports an
 * error. The fixture fills an account and preferences, gives the fake probe a machine name, and
 * attaches the launcher to the trap, so trapError goes through the trap to the launcher and its
 * ErrorMessage window. Sends are captured by a recording HTTP sender as URLs whose query fields
 * are read back with field. Message boxes come from a fake with scripted answers. The exit
 * callback counts calls and notes whether the window was still showing. After closing a window,
 * tests dispatch posted deferred deletes before expecting launcher.window() to be null.
 */
#include "errorreport/ui/ErrorMessage.h"

#include "FakeSystemProbe.h"
#include "RecordingHttpSender.h"
#include "ShellFixture.h"
#include "errorreport/ErrorReport.h"
#include "errorreport/SystemInformation.h"
#include "errorreport/ui/ErrorMessageLauncher.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString QuestionText = QStringLiteral(
    "An Error has occurred. Would you like to notify Maravel Technical Support?\r\n"
    "NOTE: An Internet Connection must be established to transfer the error report.");
const QString QuestionTitle = QStringLiteral("Orvane Error Encountered.");
const QString ThanksText = QStringLiteral("Thank you for reporting the error. We look forward to "
                                          "perfecting this software for your total satisfaction!");
const QString ThanksTitle = QStringLiteral("Orvane Error Reported");

// Splits the fully encoded query on '&' and decodes only the matching value, so an encoded '&'
// inside a value cannot split it; for "a=1&errorMsg=x%20y" and name errorMsg it returns "x y", and
// an empty string when the name is absent.
QString field(const QUrl &address, const QString &name)
{
    const QList<QByteArray> pairs = address.query(QUrl::FullyEncoded).toLatin1().split('&');
    for (const QByteArray &pair : pairs) {
        if (pair.startsWith(name.toLatin1() + '='))
            return QUrl::fromPercentEncoding(pair.mid(name.size() + 1));
    }
    return QString();
}

class ErrorMessageTest : public testing::Test
{
protected:
    ErrorMessageTest()
    {
        shell.state.account = { QStringLiteral("Jane"), QStringLiteral("Doe"),
                                QStringLiteral("jane@example.com"), QStringLiteral("s3cret") };
        shell.state.preferences.DelayTime = 300;
        // The length 10 keeps the terminating NUL inside the buffer after the nine visible
        // characters.
        probe.nameBuffer = QByteArray("OFFICE-PC\0", 10);
        // Without this attachment trap.report would not reach the launcher, and no window would
        // open.
        shell.trap.attachWindow(&launcher);
    }

    ~ErrorMessageTest() override
    {
        // Deleting a null pointer is a no-op, so this also covers tests that closed their window;
        // the flush removes windows already queued for deletion.
        delete launcher.window();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void trapError(const QString &tag, qint32 number = 53)
    {
        // Number defaults to 53; the tag becomes the routine recorded in lastError.
        shell.trap.report(QStringLiteral("File not found"), number, 0, tag);
    }

    // Builds the expected report from the same inputs the window uses, dated by the fake clock; it
    // matches only while lastError still holds the error that opened the window.
    QString composedNow() const
    {
        return ComposeErrorReport(shell.state.account, shell.state.preferences,
                                  SystemInformation(probe).describe(), shell.state.lastError,
                                  shell.fake.clock.now().date());
    }

    // A missing control records a non-fatal failure and yields null, so later steps in the test
    // still run.
    template<typename Control> Control *control(const char *name) const
    {
        Control *found = launcher.window()->findChild<Control *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void click(const char *name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }

    QTimer *autoReport() const { return control<QTimer>("AutoReport"); }

    // What the timer's tick runs, without waiting the second.
    void tickAutoReport() { QMetaObject::invokeMethod(autoReport(), "timeout"); }

    // Only question boxes count; thanks boxes share the list but have another title.
    int questionsAsked() const
    {
        int count = 0;
        for (const FakeMessageBox::Shown &shown : shell.fake.messages.shown)
            count += shown.title == QuestionTitle ? 1 : 0;
        return count;
    }

    static void closeDeleted()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ShellFixture shell;
    FakeSystemProbe probe;
    RecordingHttpSender http;
    int exitRequests = 0;
    bool windowShownAtExitRequest = true;
    // Declared after shell, probe, http and the counters, so all of them are constructed before
    // the launcher that refers to them.
    ErrorMessageLauncher launcher { shell.state.account,
                                    shell.state.preferences,
                                    shell.state.lastError,
                                    ServiceAddresses(shell.state.serviceBaseUrl),
                                    shell.fake.clock,
                                    shell.fake.messages,
                                    probe,
                                    http,
                                    [this] {
                                        ++exitRequests;
                                        // Recorded at the moment of the request; the exit test
                                        // expects the window already hidden by then.
                                        windowShownAtExitRequest
                                            = launcher.window() && launcher.window()->isVisible();
                                    } };
};

TEST_F(ErrorMessageTest, OpensCentredWithTheReportComposedAtThatMoment)
{
    trapError(QStringLiteral("ReadIn7DayMenu"));
    ErrorMessage *window = launcher.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowType(), Qt::Tool) << "kept out of the taskbar";
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->size(), QSize(325, 235));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // The window is expected centred on the primary screen, not on the main window.
    EXPECT_EQ(window->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(192, 192, 192));

    EXPECT_EQ(control<QLabel>("Label3")->text(), QStringLiteral("Automated Error Reporting:"));
    EXPECT_TRUE(control<QLabel>("Label3")->font().bold());
    EXPECT_EQ(control<QLabel>("lblmsg")->text(),
              QStringLiteral("Orvane has encountered an error. "));
    EXPECT_EQ(control<QLabel>("Label2")->text(),
              QStringLiteral("Error Details and machine specs:"));
    // Label1 spans the whole window, acting as its background.
    EXPECT_EQ(control<QLabel>("Label1")->geometry(), window->rect());

    const QList<QPushButton *> row
        = { control<QPushButton>("CmdContinue"), control<QPushButton>("CmdExit"),
            control<QPushButton>("ReportErrorCommand") };
    EXPECT_EQ(row.at(0)->text(), QStringLiteral("&Continue"));
    EXPECT_EQ(row.at(1)->text(), QStringLiteral("&Exit Program"));
    EXPECT_EQ(row.at(2)->text(), QStringLiteral("&Report Error"));
    EXPECT_LT(row.at(0)->x(), row.at(1)->x());
    EXPECT_LT(row.at(1)->x(), row.at(2)->x());

    auto *box = control<QPlainTextEdit>("txtError");
    EXPECT_FALSE(box->isReadOnly());
    EXPECT_EQ(box->font().family(), QStringLiteral("Tahoma"));
    // From top to bottom: heading, notice, buttons, caption, box.
    const QList<QWidget *> column = { control<QLabel>("Label3"), control<QLabel>("lblmsg"),
                                      row.at(0), control<QLabel>("Label2"), box };
    // Each control's bottom edge must sit at or above the next one's top, fixing the vertical
    // order.
    for (int i = 1; i < column.size(); ++i)
        EXPECT_LE(column.at(i - 1)->geometry().bottom(), column.at(i)->y()) << i;
    EXPECT_LE(box->geometry().bottom(), window->height());

    // The report text is composed once, when the window opens.
    EXPECT_EQ(window->reportText(), composedNow());
    EXPECT_TRUE(
        window->reportText().contains(QStringLiteral("Routine:           ReadIn7DayMenu\r\n")));
    // Opening arms a one-second single-shot timer that leads to the send question.
    EXPECT_TRUE(autoReport()->isActive());
    EXPECT_TRUE(autoReport()->isSingleShot());
    EXPECT_EQ(autoReport()->interval(), 1000);
}

TEST_F(ErrorMessageTest, ASecondErrorKeepsTheTextAndSendsUnderTheNewestRoutine)
{
    trapError(QStringLiteral("FirstRoutine"), 5);
    ErrorMessage *first = launcher.window();
    const QString firstText = first->reportText();

    // With the window still open, a second error reuses it and keeps its text, but lastError moves
    // on.
    trapError(QStringLiteral("SecondRoutine"), 9);
    EXPECT_EQ(launcher.window(), first);
    EXPECT_EQ(first->reportText(), firstText);
    EXPECT_EQ(shell.state.lastError.LastErrorRoutine, QStringLiteral("SecondRoutine"));

    click("ReportErrorCommand");
    ASSERT_EQ(http.sent.size(), 1);
    // The subject takes the newest routine even though the body is the first error's text.
    EXPECT_EQ(field(http.sent.at(0), QStringLiteral("errorSubject")),
              QStringLiteral("ATTENTION! Orvane Error Found: SecondRoutine"));
    EXPECT_EQ(field(http.sent.at(0), QStringLiteral("errorMsg")), ReportTextToHtml(firstText));
    EXPECT_TRUE(firstText.contains(QStringLiteral("Application Error: 5\r\n")));
}

TEST_F(ErrorMessageTest, AsksOncePerOpeningAndSendsOnYes)
{
    trapError(QStringLiteral("FirstRoutine"));
    // With no scripted answers the fake answers so that the report is sent, giving a question box
    // and then a thanks box.
    tickAutoReport();
    ASSERT_EQ(shell.fake.messages.shown.size(), 2);
    EXPECT_EQ(shell.fake.messages.shown.at(0).text, QuestionText);
    EXPECT_EQ(shell.fake.messages.shown.at(0).title, QuestionTitle);
    EXPECT_EQ(shell.fake.messages.shown.at(0).buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(shell.fake.messages.shown.at(1).title, ThanksTitle);
    ASSERT_EQ(http.sent.size(), 1);
    EXPECT_EQ(field(http.sent.at(0), QStringLiteral("errorMsg")),
              ReportTextToHtml(launcher.window()->reportText()));
    // The timer is spent after its tick, so no second question follows while this window stays
    // open.
    EXPECT_FALSE(autoReport()->isActive());

    // Further errors while the window is open ask nothing.
    trapError(QStringLiteral("SecondRoutine"));
    EXPECT_FALSE(autoReport()->isActive());
    EXPECT_EQ(questionsAsked(), 1);

    // After the window has closed, the next error brings a new report and a new question.
    click("CmdContinue");
    // The window must be gone before the third error, otherwise that error would reuse it.
    closeDeleted();
    trapError(QStringLiteral("ThirdRoutine"));
    ASSERT_NE(launcher.window(), nullptr);
    EXPECT_TRUE(launcher.window()->reportText().contains(
        QStringLiteral("Routine:           ThirdRoutine")));
    ASSERT_TRUE(autoReport()->isActive());
    tickAutoReport();
    EXPECT_EQ(questionsAsked(), 2);
}

TEST_F(ErrorMessageTest, AnsweringNoSendsNothingAndLeavesTheReportToSendLater)
{
    shell.fake.messages.answers = { MessageBox::No };
    trapError(QStringLiteral("FirstRoutine"));
    tickAutoReport();
    EXPECT_TRUE(http.sent.isEmpty());
    // Answering No shows only the question; no thanks box follows.
    ASSERT_EQ(shell.fake.messages.shown.size(), 1);
    ASSERT_NE(launcher.window(), nullptr);
    EXPECT_TRUE(launcher.window()->isVisible());

    // The report stays in the window and can still be sent by hand.
    click("ReportErrorCommand");
    EXPECT_EQ(http.sent.size(), 1);
}

TEST_F(ErrorMessageTest, ReportErrorSendsTheEditedTextEveryTime)
{
    trapError(QStringLiteral("FirstRoutine"));
    const QString composed = launcher.window()->reportText();
    auto *box = control<QPlainTextEdit>("txtError");
    box->moveCursor(QTextCursor::End);
    // Backslash, ampersand, hash, percent and a non-ASCII letter must survive encoding into the
    // query and come back unchanged through field.
    QTest::keyClicks(box, QStringLiteral("I saved to C:\\A & B #2 (100%)."));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("Straße"));

    click("ReportErrorCommand");
    click("ReportErrorCommand");

    // Pressing Return in the box shows up as CRLF in reportText.
    const QString edited = composed + QStringLiteral("I saved to C:\\A & B #2 (100%).\r\nStraße");
    EXPECT_EQ(launcher.window()->reportText(), edited);
    ASSERT_EQ(http.sent.size(), 2);
    for (const QUrl &address : http.sent) {
        EXPECT_EQ(field(address, QStringLiteral("errorMsg")), ReportTextToHtml(edited));
        EXPECT_EQ(field(address, QStringLiteral("user")), QStringLiteral("jane@example.com"));
        EXPECT_TRUE(address.toString().startsWith(
            QStringLiteral("http://127.0.0.1:8750/Fenwray/cs/senderror.aspx?errorSubject=")));
    }
    // Two sends give two thanks boxes and no question, since the timer never ticked.
    ASSERT_EQ(shell.fake.messages.shown.size(), 2);
    for (const FakeMessageBox::Shown &shown : shell.fake.messages.shown) {
        EXPECT_EQ(shown.text, ThanksText);
        EXPECT_EQ(shown.title, ThanksTitle);
        EXPECT_EQ(shown.buttons, MessageBox::Buttons::Ok);
    }
    EXPECT_TRUE(launcher.window()->isVisible());
}

TEST_F(ErrorMessageTest, ContinueOnlyClosesTheWindow)
{
    trapError(QStringLiteral("FirstRoutine"));
    click("CmdContinue");
    closeDeleted();
    EXPECT_EQ(launcher.window(), nullptr);
    // Continue neither requests an exit, nor sends, nor shows a box.
    EXPECT_EQ(exitRequests, 0);
    EXPECT_TRUE(http.sent.isEmpty());
    EXPECT_TRUE(shell.fake.messages.shown.isEmpty());
}

TEST_F(ErrorMessageTest, ExitProgramClosesTheWindowThenAsksTheMainWindowToUnload)
{
    trapError(QStringLiteral("FirstRoutine"));
    click("CmdExit");
    // Exit Program calls the exit callback once, after hiding the window.
    EXPECT_EQ(exitRequests, 1);
    EXPECT_FALSE(windowShownAtExitRequest);
    closeDeleted();
    EXPECT_EQ(launcher.window(), nullptr);
    EXPECT_TRUE(http.sent.isEmpty());
}

} // namespace
