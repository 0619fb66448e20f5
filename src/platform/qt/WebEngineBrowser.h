#pragma once

#include "platform/Browser.h"

#include <QWebEnginePage>
#include <QUrl>
#include <QWebEngineView>
#include <functional>
#include <memory>

class QPrinter;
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
    // Sets up the printer the user picks, owned by `owner`'s window; false when the user cancels.
    using PrinterChoice = std::function<bool(QPrinter &printer, QWidget *owner)>;

    // `name` is the control's name, e.g. "MainBrowser".
    explicit WebEngineBrowser(const QString &name, QWidget *parent = nullptr,
                              PrinterChoice choosePrinter = askWithPrintDialog);
    ~WebEngineBrowser() override;

    // The system's print dialog.
    static bool askWithPrintDialog(QPrinter &printer, QWidget *owner);
    // Tells the user, over `owner`'s window, that a print failed.
    static void tellPrintFailed(QWidget *owner);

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
    void setDocumentDownloader(UrlDownloader *documents) { m_documents = documents; }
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
    void onPrintFinished(bool printed);

    bool printShownPdf(QPrinter &printer);

    PrinterChoice m_choosePrinter;
    UrlDownloader *m_documents = nullptr;
    ServiceContact *m_contact = nullptr;
    NavigateCompleteHandler m_onNavigateComplete;
    // Alive from the start of a print until the engine has finished with it.
    std::unique_ptr<QPrinter> m_printer;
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
