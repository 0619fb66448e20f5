#pragma once

#include "platform/Browser.h"
#include "platform/qt/WebEngineBrowser.h"

#include <QStackedWidget>
#include <QUrl>
#include <functional>

class QTextBrowser;

// The reading pane's browser. The program's own pages (local files ending ".html" or ".htm")
// show in a light text view, and the web engine's view is made for the first other page, so that
// no renderer process runs while the pane shows only a page of the program's own. While such a
// page shows, the engine's page is let go. It is the widget its window places.
class ReadingPaneBrowser : public QStackedWidget, public Browser
{
    Q_OBJECT

public:
    // Makes the engine's view, the first time a page needs it.
    using MakeEngine = std::function<WebEngineBrowser *()>;

    // `name` is the control's name, e.g. "MainBrowser".
    ReadingPaneBrowser(const QString &name, MakeEngine makeEngine,
                       WebPagePrinting::PrinterChoice choosePrinter
                       = WebPagePrinting::askWithPrintDialog,
                       QWidget *parent = nullptr);

    void Navigate(const QString &address) override;
    void print() override;
    QString markup() const override;
    QString LocationURL() const override;
    void setNavigateCompleteHandler(NavigateCompleteHandler handler) override;
    void releasePage() override;
    void restorePage() override;

    // The engine's view; null until a page needed it.
    WebEngineBrowser *engine() const { return m_engine; }

private:
    void showLocalPage(const QUrl &address);
    void completeSoon(const QString &markup);
    void callHandler();
    WebEngineBrowser &engineView();
    bool localPageShown() const;

    MakeEngine m_makeEngine;
    WebPagePrinting::PrinterChoice m_choosePrinter;
    NavigateCompleteHandler m_onNavigateComplete;
    QTextBrowser *m_localView;
    WebEngineBrowser *m_engine = nullptr;
    QUrl m_localAddress;
    QString m_localMarkup;
    // Counts navigations, so that a local page's completion waiting in the event queue is
    // dropped once a later navigation has begun.
    quint64 m_navigations = 0;
};
