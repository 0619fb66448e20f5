/*
 * Shows the error report in a frameless tool window with Continue, Exit Program and Report Error
 * buttons. One second after construction it asks the user, through ErrorReportSubmission, whether
 * to send the report. The text that is sent is read back from the box at that moment, so any edits
 * the user made go out with it. The window deletes itself when closed; Exit Program closes it and
 * then runs the exit callback. The submission object is held by reference and must outlive the
 * window.
 */
#include "errorreport/ui/ErrorMessage.h"

#include "errorreport/ErrorReportSubmission.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>

namespace {

// Creates a label placed by a rectangle given in twips() units, each side converted on its own.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &twipsRect)
{
    auto *control = new QLabel(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(twips(twipsRect.x()), twips(twipsRect.y()), twips(twipsRect.width()),
                         twips(twipsRect.height()));
    return control;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, int left)
{
    auto *control = new QPushButton(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    // Only the left edge varies. With width 1455, the lefts 180, 1710 and 3240 leave 75 between
    // the buttons, and the last one ends at 4695, the right edge of the text box (180 + 4515).
    control->setGeometry(twips(left), twips(795), twips(1455), twips(375));
    return control;
}

} // namespace

ErrorMessage::ErrorMessage(const QString &report, ErrorReportSubmission &submission,
                           std::function<void()> exitProgram)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , m_submission(submission)
    , m_exitProgram(std::move(exitProgram))
    , m_txtError(new QPlainTextEdit(this))
    , m_autoReport(new QTimer(this))
{
    setObjectName(QStringLiteral("ErrorMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Orvane Error - Please Report"));
    setFixedSize(twips(4875), twips(3525));

    // A fixed grey background; autoFillBackground makes the widget paint it.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    // A label as large as the whole window draws the border box, and lower() puts it behind the
    // other children so it does not cover them.
    QLabel *frame = label(this, "Label1", QString(), QRect(0, 0, 4875, 3525));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->lower();

    QLabel *heading = label(this, "Label3", QStringLiteral("Automated Error Reporting:"),
                            QRect(180, 135, 4515, 270));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    QLabel *lblmsg = label(this, "lblmsg", QString(), QRect(180, 420, 4515, 300));
    lblmsg->setWordWrap(true);
    lblmsg->setText(QStringLiteral("Orvane has encountered an error. "));

    auto *cmdContinue = button(this, "CmdContinue", QStringLiteral("&Continue"), 180);
    auto *cmdExit = button(this, "CmdExit", QStringLiteral("&Exit Program"), 1710);
    auto *reportError = button(this, "ReportErrorCommand", QStringLiteral("&Report Error"), 3240);
    connect(cmdContinue, &QPushButton::clicked, this, &ErrorMessage::continueProgram);
    connect(cmdExit, &QPushButton::clicked, this, &ErrorMessage::closeAndExit);
    connect(reportError, &QPushButton::clicked, this, &ErrorMessage::sendReport);

    QLabel *label2 = label(this, "Label2", QStringLiteral("Error Details and machine specs:"),
                           QRect(180, 1290, 4515, 240));

    m_txtError->setObjectName(QStringLiteral("txtError"));
    label2->setBuddy(m_txtError);
    m_txtError->setGeometry(twips(180), twips(1545), twips(4515), twips(1800));
    m_txtError->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtError->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette buttonFace = m_txtError->palette();
    // The box takes the application's button colour as its base, so it reads as a panel rather
    // than an input field.
    buttonFace.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
    m_txtError->setPalette(buttonFace);
    m_txtError->setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_txtError->setPlainText(report);

    m_autoReport->setObjectName(QStringLiteral("AutoReport"));
    // Single shot: the question is asked once, a second after construction.
    m_autoReport->setSingleShot(true);
    m_autoReport->setInterval(1000);
    connect(m_autoReport, &QTimer::timeout, this, &ErrorMessage::askToReport);
    m_autoReport->start();

    // Centring comes after setFixedSize so that rect() already has the final size.
    centreOnScreen();
}

QString ErrorMessage::reportText() const
{
    // The box keeps each line as a block of its own; a soft line break counts as a line break.
    const QString lineBreak = QStringLiteral("\r\n");
    QString text;
    for (QTextBlock block = m_txtError->document()->begin(); block.isValid();
         block = block.next()) {
        // The break goes only between blocks, so n blocks give n - 1 breaks.
        if (block != m_txtError->document()->begin())
            text += lineBreak;
        // A soft line break is stored inside a block as QChar::LineSeparator, so it becomes CR LF
        // like a block boundary.
        text += block.text().replace(QChar::LineSeparator, lineBreak);
    }
    return text;
}

void ErrorMessage::centreOnScreen()
{
    // With no primary screen the window stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void ErrorMessage::askToReport()
{
    m_autoReport->stop();
    // The question may run the event loop; if the window is closed and deleted meanwhile, the
    // guard turns null and nothing is sent.
    const QPointer<ErrorMessage> alive(this);
    if (m_submission.askToSend() && alive)
        sendReport();
}

void ErrorMessage::sendReport()
{
    // reportText() reads the box now, so what is sent is the box's current text, user edits
    // included.
    m_submission.send(reportText());
}

void ErrorMessage::continueProgram()
{
    // Closing also deletes the window, because WA_DeleteOnClose is set.
    close();
}

void ErrorMessage::closeAndExit()
{
    // The callback is copied before close(), so calling it does not depend on a member of a window
    // already scheduled for deletion.
    const std::function<void()> exitProgram = m_exitProgram;
    close();
    exitProgram();
}
