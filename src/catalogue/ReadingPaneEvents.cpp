#include "catalogue/ReadingPaneEvents.h"

#include "catalogue/DownloadError.h"
#include "catalogue/PendingPdf.h"
#include "catalogue/ReportFiles.h"
#include "platform/Browser.h"
#include "platform/LocalFiles.h"
#include "platform/UrlDownloader.h"
#include "shell/ErrorNumbers.h"
#include "shell/ErrorTrap.h"
#include "shell/Preferences.h"
#include "shell/StatusLine.h"

ReadingPaneEvents::ReadingPaneEvents(Browser &browser, PendingPdf &pendingPdf,
                                     const Preferences &preferences, LocalFiles &files,
                                     UrlDownloader &downloader, StatusLine &status, ErrorTrap &trap,
                                     LocalPaths local)
    : m_browser(browser)
    , m_pendingPdf(pendingPdf)
    , m_preferences(preferences)
    , m_files(files)
    , m_downloader(downloader)
    , m_status(status)
    , m_trap(trap)
    , m_local(std::move(local))
{
}

void ReadingPaneEvents::MainBrowser_NavigateComplete2()
{
    m_trap.trapErrors(QStringLiteral("MainBrowser_NavigateComplete2"), [this](ErrorLine &) {
        const QString markup = m_browser.markup();
        if (markup.contains(QStringLiteral("page cannot be"), Qt::CaseInsensitive)
            || markup.contains(QStringLiteral("cannot find server"), Qt::CaseInsensitive)) {
            if (m_files.exists(m_local.offlinePage()))
                m_browser.Navigate(m_local.offlinePage());
        } else if (pdfShownToSave(markup)) {
            savePdf();
        }
        m_status.DisplayStatus(StatusKeyword::Idle);
    });
}

// The download is the only copy of the report the user keeps: it replaces an earlier file of the
// same name only once complete. A save that fails is reported, so that the user learns why.
void ReadingPaneEvents::savePdf()
{
    const QString address = m_pendingPdf.Url;
    const QString target = ReportFiles::savedPdfPath(m_preferences.PDFDownloadPath,
                                                     m_pendingPdf.DateText, m_pendingPdf.FileName);
    if (target.isEmpty()) {
        m_pendingPdf.Url.clear();
        throw RuntimeError(
            ErrorNumbers::BadFileName,
            QStringLiteral("Bad file name or number: \"%1\"").arg(m_pendingPdf.FileName));
    }
    const UrlDownloader::Outcome outcome = m_downloader.fetch(address, target).outcome;
    // A click during the transfer may have asked for another PDF, which still waits for its save.
    if (m_pendingPdf.Url == address)
        m_pendingPdf.Url.clear();
    if (outcome != UrlDownloader::Outcome::Replaced)
        throw downloadError(outcome, address, target);
}

// The browser shows the PDF itself, past the access check, and the user wants it kept.
bool ReadingPaneEvents::pdfShownToSave(const QString &markup) const
{
    return !m_pendingPdf.Url.isEmpty() && m_pendingPdf.Url == m_browser.LocationURL()
        && !markup.contains(QStringLiteral("Access"), Qt::CaseInsensitive)
        && m_preferences.ViewAsPDF && m_preferences.AutomaticDownloadPDF;
}
