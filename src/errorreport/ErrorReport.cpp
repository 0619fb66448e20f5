/*
 * Writes the plain-text error report as a fixed list of lines in five sections: user, preferences,
 * machine, detected error and a closing request. The lines are joined with CR LF after every line,
 * the last included. The function reads only its arguments, the default locale for the date and
 * two macros for the support address and the version text. ReportTextToHtml turns that text into
 * the HTML form in which it is sent.
 */
#include "errorreport/ErrorReport.h"

#include "errorreport/MachineDescription.h"
#include "shell/ErrorRecord.h"
#include "shell/Preferences.h"
#include "shell/UserAccount.h"
#include "shell/ValueText.h"

#include <QLocale>
#include <QStringList>

QString SupportEmailAddress()
{
    // The address comes from a macro, so it is fixed when the program is built, and QStringLiteral
    // needs that macro to expand to a string literal.
    return QStringLiteral(ORVANE_SUPPORT_EMAIL);
}

// The date is written with the default QLocale as the year, the full month name and a two-digit
// day, so the month name follows the user's language.
QString ComposeErrorReport(const UserAccount &account, const Preferences &preferences,
                           const MachineDescription &machine, const ErrorRecord &lastError,
                           const QDate &today)
{
    // yesNo gives every flag one text form. number takes qint64, so the qint16 boot mode, the
    // qint32 counts and the delay all share one conversion.
    const auto yesNo = [](bool value) { return ValueText::fromBool(value); };
    const auto number = [](qint64 value) { return QString::number(value); };

    // Each empty QString becomes a blank line once the loop adds the line end. The Operating
    // System line appends ")" to close the "(Version " that OperatingSystemText opens. The
    // resolution is written as width "x" height, e.g. 1024 and 768 give "1024x768".
    const QStringList lines = {
        QStringLiteral("User Details"),
        QStringLiteral("--------------"),
        QStringLiteral("Name: ") + account.FirstName + QLatin1Char(' ') + account.LastName,
        QStringLiteral("Email: ") + account.EmailAddress,
        QStringLiteral("Date: ") + QLocale().toString(today, QStringLiteral("yyyy, MMMM dd")),
        QString(),
        QStringLiteral("User Preferences"),
        QStringLiteral("---------------------"),
        QStringLiteral("RunInTaskWhenMini: ") + yesNo(preferences.RunInTaskbarMinimized),
        QStringLiteral("RunInTaskWhenStartUp: ") + yesNo(preferences.MinimizeOnStartUp),
        QStringLiteral("ViewAsPDF: ") + yesNo(preferences.ViewAsPDF),
        QStringLiteral("ViewAsHTML: ") + yesNo(preferences.ViewAsHTML),
        QStringLiteral("FullScreenMode: ") + yesNo(preferences.FullScreenOnStartUp),
        QStringLiteral("ReportCheckDelay: ") + number(preferences.DelayTime),
        QStringLiteral("DownloadPath: ") + preferences.PDFDownloadPath,
        QString(),
        QStringLiteral("System Specifications"),
        QStringLiteral("-------------------------"),
        QStringLiteral("Computer Name: ") + machine.ComputerName,
        QStringLiteral("Operating System: ") + machine.OperatingSystemText + QLatin1Char(')'),
        QStringLiteral("Operating System Boot Mode: ") + number(machine.BootMode),
        QStringLiteral("Processor Architecture Type: ") + machine.ProcessorArchitecture,
        QStringLiteral("Processor Type: ") + machine.ProcessorType,
        QStringLiteral("Processor Revision: ") + machine.ProcessorRevision,
        QStringLiteral("Number Of Processors: ") + number(machine.ProcessorCount),
        QStringLiteral("Windows Screen Resolution: ") + number(machine.ScreenWidth)
            + QLatin1Char('x') + number(machine.ScreenHeight),
        QString(),
        QStringLiteral("Miscellaneous Information"),
        QStringLiteral("-------------------------------"),
        QStringLiteral("Is the security Present? ") + yesNo(machine.SecurityPresent),
        QStringLiteral("Is the network Present? ") + yesNo(machine.NetworkPresent),
        QStringLiteral("Is the machine slow? ") + yesNo(machine.SlowMachine),
        QString(),
        QStringLiteral("Detected Orvane Errors"),
        QStringLiteral("----------------------------"),
        QStringLiteral("Program Name:       Orvane"),
        QStringLiteral("Version Number:    ") + QStringLiteral(ORVANE_VERSION_TEXT),
        QString(),
        QStringLiteral("Application Error: ") + number(lastError.LastErrorNumber),
        QStringLiteral("Error Type:        ") + lastError.LastErrorDescription,
        QStringLiteral("Routine:           ") + lastError.LastErrorRoutine,
        QStringLiteral("Line:              ") + number(lastError.LastErrorLine),
        QString(),
        QStringLiteral("Please help us keep this software as error free as possible. Simply copy "
                       "this error message and send to ")
            + SupportEmailAddress()
            + QStringLiteral(" along with a detailed discription of your actions prior to this "
                             "error occurring."),
        QString(),
        QStringLiteral("Thank you,"),
        QString(),
        QStringLiteral("The Development Team"),
        QString(),
    };

    // The blank last entry also gets CR LF, so the text ends "...Team\r\n\r\n"; ReportTextToHtml
    // converts exactly these pairs.
    const QString lineEnd = QStringLiteral("\r\n");
    QString report;
    for (const QString &line : lines)
        report += line + lineEnd;
    return report;
}

// Example: "A\r\nB\r\n" becomes "<font face=arial>A<br>B<br></font>".
QString ReportTextToHtml(const QString &text)
{
    QString html = text;
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    return QStringLiteral("<font face=arial>") + html + QStringLiteral("</font>");
}
