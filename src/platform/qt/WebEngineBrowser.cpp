#include "platform/qt/WebEngineBrowser.h"

#include "platform/ServiceContact.h"
#include "platform/qt/BrowserAddress.h"
#include "platform/qt/BrowserErrorPage.h"

#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <utility>

namespace {

// The engine's code for a load given up in favour of another one, or turned into a download.
constexpr int loadAborted = -3;

} // namespace

WebEngineBrowser::WebEngineBrowser(const QString &name, QWidget *parent,
                                   WebPagePrinting::PrinterChoice choosePrinter)
    : QWebEngineView(parent)
    , m_printing(*this, std::move(choosePrinter))
{
    setObjectName(name);
    QWebEngineSettings *options = settings();
    options->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    options->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    // Our own error page takes the place of the engine's.
    options->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // Nothing shows a page's icon, so the service is not asked for one.
    options->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    connect(page(), &QWebEnginePage::loadingChanged, this, &WebEngineBrowser::onLoadingChanged);
    connect(page(), &QWebEnginePage::urlChanged, this, &WebEngineBrowser::onUrlChanged);
    connect(page(), &QWebEnginePage::lifecycleStateChanged, this,
            &WebEngineBrowser::onLifecycleStateChanged);
}

WebEngineBrowser::~WebEngineBrowser() = default;

void WebEngineBrowser::Navigate(const QString &address)
{
    // A page let go comes back for this navigation, not as it was.
    m_released = false;
    m_navigating = true;
    const QUrl target = browserUrl(address);
    // The engine would fold a navigation into the load of a page coming back, and report the two
    // as one: this one begins once that load has ended.
    if (m_restoring)
        m_waitingNavigation = target;
    else
        load(target);
}

void WebEngineBrowser::abandonNavigation()
{
    m_waitingNavigation.clear();
    m_navigating = false;
    stop();
}

void WebEngineBrowser::print()
{
    m_printing.print();
}

QString WebEngineBrowser::markup() const
{
    return m_markup;
}

QString WebEngineBrowser::LocationURL() const
{
    return url().toString();
}

void WebEngineBrowser::setNavigateCompleteHandler(NavigateCompleteHandler handler)
{
    m_onNavigateComplete = std::move(handler);
}

void WebEngineBrowser::releasePage()
{
    m_releaseWanted = true;
    releaseIfIdle();
}

void WebEngineBrowser::restorePage()
{
    m_releaseWanted = false;
    if (page()->lifecycleState() == QWebEnginePage::LifecycleState::Discarded)
        page()->setLifecycleState(QWebEnginePage::LifecycleState::Active);
}

// A window hidden in the tray still hands its widgets a show event when it leaves the minimised
// state. The page is not in sight then: it stays as it is, let go or not.
void WebEngineBrowser::showEvent(QShowEvent *event)
{
    if (isVisible())
        QWebEngineView::showEvent(event);
}

// A navigation under way is let finish first, so that it completes as any other.
void WebEngineBrowser::releaseIfIdle()
{
    QWebEnginePage *shown = page();
    if (!m_releaseWanted || m_navigating || m_loadsRunning > 0 || shown->isVisible()
        || shown->lifecycleState() == QWebEnginePage::LifecycleState::Discarded)
        return;
    m_releaseWanted = false;
    shown->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
    m_released = shown->lifecycleState() == QWebEnginePage::LifecycleState::Discarded;
}

// The engine makes a discarded page active again as soon as it shows, and reloads it then.
void WebEngineBrowser::onLifecycleStateChanged(QWebEnginePage::LifecycleState state)
{
    if (state == QWebEnginePage::LifecycleState::Active && std::exchange(m_released, false))
        m_restoring = true;
}

void WebEngineBrowser::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        ++m_loadsRunning;
        return;
    }
    m_loadsRunning = qMax(0, m_loadsRunning - 1);
    // The program's error page loads under the address that failed; it says nothing new.
    if (!std::exchange(m_errorPageLoading, false))
        tellContact(info);
    const bool restored = std::exchange(m_restoring, false);
    if (restored && !m_waitingNavigation.isEmpty()) {
        load(std::exchange(m_waitingNavigation, QUrl()));
        return;
    }
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        if (!restored)
            completeNavigation();
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        if (info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain) {
            if (info.errorCode() != loadAborted) {
                m_errorPageLoading = true;
                setHtml(browserErrorPage(info.url(), info.errorString()), info.url());
            } else if (m_loadsRunning == 0) {
                m_navigating = false;
                releaseIfIdle();
            }
        } else if (!restored) {
            completeNavigation();
        }
        break;
    default:
        break;
    }
    // The window may have gone back to the tray while the page came back.
    if (restored)
        releaseIfIdle();
}

void WebEngineBrowser::tellContact(const QWebEngineLoadingInfo &info)
{
    const QString scheme = info.url().scheme();
    if (!m_contact || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        m_contact->serviceReached(true);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
            m_contact->serviceReached(true);
        else if (info.errorCode() != loadAborted)
            m_contact->serviceReached(false);
        break;
    default:
        break;
    }
}

// A move within the page (an anchor, a script changing the address) loads nothing, yet it is a
// completed navigation all the same.
void WebEngineBrowser::onUrlChanged()
{
    if (m_loadsRunning == 0 && !m_restoring)
        completeNavigation();
}

void WebEngineBrowser::completeNavigation()
{
    const QPointer<WebEngineBrowser> self(this);
    page()->toHtml([self](const QString &html) {
        if (!self)
            return;
        self->m_markup = html;
        // The handler may navigate again.
        self->m_navigating = false;
        // A copy, so that a handler may replace itself.
        const NavigateCompleteHandler handler = self->m_onNavigateComplete;
        if (handler)
            handler();
        if (self)
            self->releaseIfIdle();
    });
}
