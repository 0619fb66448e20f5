#pragma once

#include "platform/Browser.h"
#include "platform/qt/BrowserPageRules.h"
#include "platform/qt/WebPagePrinting.h"

#include <QList>
#include <QWebEngineView>

class ServiceContact;
class UrlDownloader;
class QWebEngineLoadingInfo;

// The embedded browser over a web engine view; it is the widget its window places. PDFs show
// inline in the engine's own viewer. A load that fails below HTTP (refused, unknown host,
// time-out) is replaced by the program's error page; an HTTP error page is left as the service
// sent it. The markup is fetched, asynchronously, before the navigation-complete handler runs.
// A released page is discarded by the engine, which ends its renderer process, once it is out of
// sight and no navigation is under way; it is reloaded when it shows again or is restored. The
// page and its navigations follow BrowserPageRules.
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
    // The reading pane shows a page of its own instead: the load under way stops and a navigation
    // still waiting for the page to come back is dropped, neither completing, and the page is let
    // go once nothing holds it.
    void setAside();

    // Where a shown PDF is fetched from to print its own pages rather than the viewer's; without
    // it a PDF prints as the engine shows it.
    void setDocumentDownloader(UrlDownloader *documents)
    {
        m_printing.setDocumentDownloader(documents);
    }
    // Told, for each page of the service at `service` that finishes loading, whether the service
    // answered (any HTTP answer, an error page included) or could not be reached at all. Pages of
    // other sites tell it nothing.
    void setServiceContact(ServiceContact *contact, const QUrl &service)
    {
        m_contact = contact;
        m_state.serviceHost = service.host();
    }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void handle(const BrowserPageRules::Event &event);
    void carryOut(const BrowserPageRules::Action &action);
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void readMarkup();

    WebPagePrinting m_printing;
    ServiceContact *m_contact = nullptr;
    NavigateCompleteHandler m_onNavigateComplete;
    QString m_markup;
    BrowserPageRules::State m_state;
    // Events brought about while an earlier one is handled; each is handled once the actions of
    // those before it have been carried out.
    QList<BrowserPageRules::Event> m_events;
};
