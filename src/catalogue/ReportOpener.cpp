/*
 * Handles clicks in the recent and archive trees. Each click runs inside the error trap, checks
 * the connection, and then either opens the stock-analysis page or goes through every slot whose
 * report title equals the clicked text. For each match, the date is read back from the node's path
 * and the report is marked read. The browser then opens the report's page or, in PDF mode, records
 * the pending PDF and opens the access check. Tokens come from the account's email address and
 * password.
 */
#include "catalogue/ReportOpener.h"

#include "catalogue/AccessToken.h"
#include "catalogue/PendingPdf.h"
#include "catalogue/ReportDate.h"
#include "catalogue/ReportFiles.h"
#include "catalogue/ReportKindTable.h"
#include "catalogue/ReportMarks.h"
#include "platform/Browser.h"
#include "platform/Pump.h"
#include "shell/ErrorTrap.h"
#include "shell/Preferences.h"
#include "shell/StatusLine.h"
#include "shell/UserAccount.h"

ReportOpener::ReportOpener(const ReportKindTable &reportKinds, const Preferences &preferences,
                           const UserAccount &account, PendingPdf &pendingPdf, AccessToken &tokens,
                           Browser &browser, StatusLine &status, Pump &pump, ErrorTrap &trap,
                           ReportMarks &marks, ServiceAddresses service, QLocale displayLanguage)
    : m_reportKinds(reportKinds)
    , m_preferences(preferences)
    , m_account(account)
    , m_pendingPdf(pendingPdf)
    , m_tokens(tokens)
    , m_browser(browser)
    , m_status(status)
    , m_pump(pump)
    , m_trap(trap)
    , m_marks(marks)
    , m_service(std::move(service))
    , m_displayLanguage(std::move(displayLanguage))
{
}

bool ReportOpener::pdfMode(const Preferences &preferences)
{
    // Example: with both PDF and page views asked for, pages are opened.
    return preferences.ViewAsPDF && !preferences.ViewAsHTML;
}

void ReportOpener::TViewRecent_NodeClick(const QString &text, const QString &fullPath)
{
    m_trap.trapErrors(QStringLiteral("TViewRecent_NodeClick"),
                      [&](ErrorLine &line) { openReports(text, fullPath, true, line); });
}

void ReportOpener::TViewArchive_NodeClick(const QString &text, const QString &fullPath)
{
    m_trap.trapErrors(QStringLiteral("TViewArchive_NodeClick"),
                      [&](ErrorLine &line) { openReports(text, fullPath, false, line); });
}

void ReportOpener::openReports(const QString &text, const QString &fullPath, bool recentTree,
                               qint32 &line)
{
    // Each step sets line before it runs, so a failure caught by the trap carries the number of
    // the step reached.
    line = 100;
    m_status.DisplayStatus(StatusKeyword::LoadingArticle);
    line = 110;
    // When offline, the click ends here, after the loading status has been shown.
    if (!m_status.CheckOnline())
        return;
    line = 120;
    // The stock-analysis page opens only from the recent tree, for any node whose full path
    // contains that text.
    if (recentTree && fullPath.contains(QStringLiteral("Stock Analysis"))) {
        const QString token = m_tokens.Encrypt(m_account.EmailAddress, m_account.Password);
        line = 130;
        m_browser.Navigate(m_service.stockAnalysisPage(token));
        return;
    }
    for (int slot = 0; slot < ReportKindTable::SlotCount; ++slot) {
        line = 140;
        m_pump.yield();
        // Other handlers ran in the yield, a tree reading among them: the table as it is now.
        const std::optional<ReportKind> kind = m_reportKinds.slot(slot);
        // The loop does not stop at a match: every slot with this title is opened, and in PDF mode
        // the last match's values stay in the pending PDF.
        if (!kind || kind->Title != text)
            continue;
        line = 150;
        // Throws when the path yields no date, before the report is marked read.
        const ReportDate date = RecoverReportDate(fullPath, m_displayLanguage);
        m_marks.markRead({ date.day(), kind->FileName });
        if (!pdfMode(m_preferences)) {
            line = 160;
            const QString token = m_tokens.Encrypt(m_account.EmailAddress, m_account.Password);
            line = 170;
            m_browser.Navigate(
                m_service.reportPage(date, ReportFiles::pageFileOf(kind->FileName), token));
            continue;
        }
        line = 180;
        const QString pdfFile = ReportFiles::pdfFileOf(kind->FileName);
        m_pendingPdf.FileName = pdfFile;
        m_pendingPdf.DateText = date.dashed();
        m_pendingPdf.Url = m_service.reportPdf(date, pdfFile);
        line = 190;
        const QString token
            = m_tokens.PDFEncrypt(m_account.EmailAddress, m_account.Password, m_pendingPdf.Url);
        line = 200;
        m_browser.Navigate(m_service.pdfAccessCheck(token));
    }
}
