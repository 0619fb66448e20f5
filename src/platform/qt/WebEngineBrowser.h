#pragma once

#include "platform/Browser.h"
#include "platform/qt/WebPagePrinting.h"

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

class ServiceContact;
class UrlDownloader;
class QWebEngineLoadingInfo;

// The embedded browser over a web engine view; it is the widget its window places. PDFs show
// inline in the engine's own viewer. A load that fails below HTTP (refused, unknown host,
// time-out) is replaced by the program's error page; an HTTP error page is left as the service
// sent it. The markup is fetched, asynchronously, before the navigation-complete handler runs.
// A released page is discarded by the engine, which ends its renderer process, once no navigation
// is under way; it is reloaded when it shows again or is restored.
class WebEngineBrowser : public QWebEngineView, public Browser
{
    Q_OBJECT

public:
    // `name` is the control's name, e.g. "MainBrowser".
    explicit WebEngineBrowser(const QString &name, QWidget *parent = nullptr,
                              WebPagePrinting::PrinterChoice choosePrinter
                              = WebPagePrinting::askWithPrintDialog);
    ~WebEngineBrowser() override;

    void Navigate(const QString &address) override;
    void print() override;
    QString markup() const override;
    QString LocationURL() const override;
    void setNavigateCompleteHandler(NavigateCompleteHandler handler) override;
    void releasePage() override;
    void restorePage() override;
    // Stops the load under way and drops a navigation still waiting for a page to come back; the
    // navigation does not complete. A release asked for is carried out once nothing loads.
    void abandonNavigation();

    // Where a shown PDF is fetched from to print its own pages rather than the viewer's; without
    // it a PDF prints as the engine shows it.
    void setDocumentDownloader(UrlDownloader *documents)
    {
        m_printing.setDocumentDownloader(documents);
    }
    // Told, for each page of a web server that finishes loading, whether the server answered
    // (any HTTP answer, an error page included) or could not be reached at all.
    void setServiceContact(ServiceContact *contact) { m_contact = contact; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void tellContact(const QWebEngineLoadingInfo &info);
    void onUrlChanged();
    void onLifecycleStateChanged(QWebEnginePage::LifecycleState state);
    void releaseIfIdle();
    void completeNavigation();

    WebPagePrinting m_printing;
    ServiceContact *m_contact = nullptr;
    NavigateCompleteHandler m_onNavigateComplete;
    QString m_markup;
    int m_loadsRunning = 0;
    // From a Navigate until its navigation has completed (or was given up).
    bool m_navigating = false;
    // The page is to be let go once no navigation is under way.
    bool m_releaseWanted = false;
    // The page is let go, and comes back as it was.
    bool m_released = false;
    // The load under way brings back a released page, which is no new navigation.
    bool m_restoring = false;
    // The load under way shows the program's error page for an address that failed.
    bool m_errorPageLoading = false;
    // Where a navigation asked for while a page came back goes once that load has ended.
    QUrl m_waitingNavigation;
};
