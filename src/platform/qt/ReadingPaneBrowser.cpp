#include "platform/qt/ReadingPaneBrowser.h"

#include "platform/qt/BrowserAddress.h"
#include "platform/qt/BrowserErrorPage.h"

#include <QFile>
#include <QPrinter>
#include <QTextBrowser>
#include <QTimer>
#include <utility>

namespace {

bool isOwnPage(const QUrl &address)
{
    const QString path = address.path();
    return address.isLocalFile()
        && (path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)
            || path.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive));
}

} // namespace

ReadingPaneBrowser::ReadingPaneBrowser(const QString &name, MakeEngine makeEngine,
                                       WebPagePrinting::PrinterChoice choosePrinter,
                                       QWidget *parent)
    : QStackedWidget(parent)
    , m_makeEngine(std::move(makeEngine))
    , m_choosePrinter(std::move(choosePrinter))
    , m_localView(new QTextBrowser(this))
{
    setObjectName(name);
    m_localView->setFrameShape(QFrame::NoFrame);
    m_localView->setOpenLinks(false);
    m_localView->document()->setDocumentMargin(0);
    // A link leads on as in any browser: to the page it names, or within this one, which is a
    // completed navigation too.
    connect(m_localView, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        if (link.adjusted(QUrl::RemoveFragment) != m_localAddress.adjusted(QUrl::RemoveFragment)) {
            Navigate(link.toString());
            return;
        }
        ++m_navigations;
        m_localAddress = link;
        m_localView->scrollToAnchor(link.fragment());
        completeSoon(m_localMarkup);
    });
    addWidget(m_localView);
}

void ReadingPaneBrowser::Navigate(const QString &address)
{
    ++m_navigations;
    const QUrl url = browserUrl(address);
    if (isOwnPage(url)) {
        showLocalPage(url);
        return;
    }
    WebEngineBrowser &engine = engineView();
    // The engine's page is active again for this navigation before it shows.
    engine.Navigate(address);
    setCurrentWidget(&engine);
}

void ReadingPaneBrowser::showLocalPage(const QUrl &address)
{
    m_localAddress = address;
    QFile file(address.toLocalFile());
    QString markup;
    if (file.open(QIODevice::ReadOnly)) {
        markup = QString::fromUtf8(file.readAll());
        // The view reads the page itself, so that its links and style sheet are found beside it.
        if (m_localView->source() == m_localAddress)
            m_localView->reload();
        else
            m_localView->setSource(m_localAddress, QTextDocument::HtmlResource);
    } else {
        markup = browserErrorPage(m_localAddress, file.errorString());
        m_localView->setHtml(markup);
    }
    // Only the program moves between pages: the view's own history keys would change the page
    // without a navigation, behind the address and markup the program reads.
    m_localView->clearHistory();
    setCurrentWidget(m_localView);
    if (m_engine) {
        // What it loads or is about to load is of no use now.
        m_engine->setAside();
    }
    completeSoon(markup);
}

// Like the engine's, a navigation completes after Navigate has returned, unless a later one began.
void ReadingPaneBrowser::completeSoon(const QString &markup)
{
    QTimer::singleShot(0, this, [this, navigation = m_navigations, markup] {
        if (navigation != m_navigations)
            return;
        m_localMarkup = markup;
        callHandler();
    });
}

void ReadingPaneBrowser::callHandler()
{
    // A copy, so that a handler may replace itself.
    const NavigateCompleteHandler handler = m_onNavigateComplete;
    if (handler)
        handler();
}

WebEngineBrowser &ReadingPaneBrowser::engineView()
{
    if (!m_engine) {
        m_engine = m_makeEngine();
        addWidget(m_engine);
        // Completions of the engine's page count only while it is the page shown.
        m_engine->setNavigateCompleteHandler([this] {
            if (!localPageShown())
                callHandler();
        });
    }
    return *m_engine;
}

bool ReadingPaneBrowser::localPageShown() const
{
    return currentWidget() == m_localView;
}

void ReadingPaneBrowser::print()
{
    if (!localPageShown()) {
        m_engine->print();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!m_choosePrinter(printer, this))
        return;
    m_localView->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        WebPagePrinting::tellPrintFailed(this);
}

QString ReadingPaneBrowser::markup() const
{
    return localPageShown() ? m_localMarkup : m_engine->markup();
}

QString ReadingPaneBrowser::LocationURL() const
{
    return localPageShown() ? m_localAddress.toString() : m_engine->LocationURL();
}

void ReadingPaneBrowser::setNavigateCompleteHandler(NavigateCompleteHandler handler)
{
    m_onNavigateComplete = std::move(handler);
}

void ReadingPaneBrowser::releasePage()
{
    if (m_engine)
        m_engine->releasePage();
}

void ReadingPaneBrowser::restorePage()
{
    if (m_engine && !localPageShown())
        m_engine->restorePage();
}
