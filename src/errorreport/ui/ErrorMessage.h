#pragma once

#include <QWidget>
#include <functional>

class ErrorReportSubmission;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The error report window: shows the report composed when it opened, lets the user edit and send
// it, and one second after opening offers to send it. Closing it destroys it.
class ErrorMessage : public QWidget
{
    Q_OBJECT

public:
    ErrorMessage(const QString &report, ErrorReportSubmission &submission,
                 std::function<void()> exitProgram);

    // The box's current text, user edits included, with CR LF line breaks.
    QString reportText() const;

private:
    void centreOnScreen();
    void askToReport();
    void sendReport();
    void continueProgram();
    void closeAndExit();

    ErrorReportSubmission &m_submission;
    std::function<void()> m_exitProgram;
    QPlainTextEdit *m_txtError;
    QTimer *m_autoReport;
};
