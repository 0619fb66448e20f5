#pragma once

#include "shell/LocalPaths.h"

struct PendingPdf;
struct Preferences;
class Browser;
class ErrorTrap;
class LocalFiles;
class StatusLine;
class UrlDownloader;

// What happens once the reading pane has shown a page: the local offline page in place of the
// browser's error page, and the PDF that waited for it saved to the download folder.
class ReadingPaneEvents
{
public:
    ReadingPaneEvents(Browser &browser, PendingPdf &pendingPdf, const Preferences &preferences,
                      LocalFiles &files, UrlDownloader &downloader, StatusLine &status,
                      ErrorTrap &trap, LocalPaths local);

    void MainBrowser_NavigateComplete2();

private:
    void savePdf();
    bool pdfShownToSave(const QString &markup) const;

    Browser &m_browser;
    PendingPdf &m_pendingPdf;
    const Preferences &m_preferences;
    LocalFiles &m_files;
    UrlDownloader &m_downloader;
    StatusLine &m_status;
    ErrorTrap &m_trap;
    const LocalPaths m_local;
};
