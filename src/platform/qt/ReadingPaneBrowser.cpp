#include "platform/qt/ReadingPaneBrowser.h"

#include "platform/qt/BrowserErrorPage.h"

#include <QFile>
#include <QPrinter>
#include <QTextBrowser>
#include <QTimer>
#include <utility>

namespace {

// The local file an address names, with "/" separators; empty for an absolute URL. A one-letter
// scheme is a drive letter: the address is then a local path as well.
QString localPathOf(const QString &address)
{
    if (QUrl(address, QUrl::TolerantMode).scheme().size() > 1)
        return {};
    return QString(address).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool isOwnPage(const QString &path)
{
    return path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)
        || path.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive);
}

} // namespace

ReadingPaneBrowser::ReadingPaneBrowser(const QString &name, MakeEngine makeEngine,
                                       WebEngineBrowser::PrinterChoice choosePrinter,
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
    // A link leads on as in any browser: to the page it names, or within this one.
    connect(m_localView, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        if (link.adjusted(QUrl::RemoveFragment) == m_localAddress)
            m_localView->scrollToAnchor(link.fragment());
        else
            Navigate(link.isLocalFile() ? link.toLocalFile() : link.toString());
    });
    addWidget(m_localView);
}

void ReadingPaneBrowser::Navigate(const QString &address)
{
    ++m_navigations;
    const QString path = localPathOf(address);
    if (!path.isEmpty() && isOwnPage(path)) {
        showLocalPage(path);
        return;
    }
    WebEngineBrowser &engine = engineView();
    // The engine's page is active again for this navigation before it shows.
    engine.Navigate(address);
    setCurrentWidget(&engine);
}

void ReadingPaneBrowser::showLocalPage(const QString &path)
{
    m_localAddress = QUrl::fromLocalFile(path);
    QFile file(path);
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
    setCurrentWidget(m_localView);
    if (m_engine) {
        // Its load under way, if any, is of no use now.
        m_engine->stop();
        m_engine->releasePage();
    }
    // Like the engine's, the page completes after Navigate has returned.
    QTimer::singleShot(0, this, [this, navigation = m_navigations, markup] {
        if (navigation != m_navigations)
            return;
        m_localMarkup = markup;
        // A copy, so that a handler may replace itself.
        const NavigateCompleteHandler handler = m_onNavigateComplete;
        if (handler)
            handler();
    });
}

WebEngineBrowser &ReadingPaneBrowser::engineView()
{
    if (!m_engine) {
        m_engine = m_makeEngine();
        addWidget(m_engine);
        // Completions of the engine's page count only while it is the page shown.
        m_engine->setNavigateCompleteHandler([this] {
            const NavigateCompleteHandler handler = m_onNavigateComplete;
            if (!localPageShown() && handler)
                handler();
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
        WebEngineBrowser::tellPrintFailed(this);
}

QString ReadingPaneBrowser::markup() const
{
    return localPageShown() ? m_localMarkup : m_engine->markup();
}

QString ReadingPaneBrowser::LocationURL() const
{
    if (localPageShown())
        return m_localAddress.isEmpty() ? QString() : m_localAddress.toString();
    return m_engine->LocationURL();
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
