#include "platform/qt/WebEngineBrowser.h"

#include "platform/ServiceContact.h"
#include "platform/qt/BrowserAddress.h"
#include "platform/qt/BrowserErrorPage.h"

#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <utility>

using BrowserPageRules::Action;
using BrowserPageRules::Event;
using BrowserPageRules::LoadEnd;

namespace {

// The engine's code for a load given up in favour of another one, or turned into a download.
constexpr int loadAborted = -3;

LoadEnd loadEnd(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        return LoadEnd::Loaded;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
            return LoadEnd::ServiceError;
        return info.errorCode() == loadAborted ? LoadEnd::Abandoned : LoadEnd::NotReached;
    default:
        return LoadEnd::Abandoned;
    }
}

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
    QWebEnginePage *shown = page();
    connect(shown, &QWebEnginePage::loadingChanged, this, &WebEngineBrowser::onLoadingChanged);
    connect(shown, &QWebEnginePage::urlChanged, this,
            [this] { handle({ Event::Kind::UrlChanged }); });
    // The engine makes a discarded page active again as soon as it shows, and reloads it then.
    connect(shown, &QWebEnginePage::lifecycleStateChanged, this,
            [this](QWebEnginePage::LifecycleState state) {
                if (state == QWebEnginePage::LifecycleState::Active)
                    handle({ Event::Kind::PageActive });
            });
}

// The page still reports its last changes while the view takes it down, after this part of the
// browser is gone.
WebEngineBrowser::~WebEngineBrowser()
{
    disconnect(page(), nullptr, this, nullptr);
}

void WebEngineBrowser::Navigate(const QString &address)
{
    handle({ Event::Kind::Navigate, browserUrl(address) });
}

void WebEngineBrowser::setAside()
{
    handle({ Event::Kind::SetAside });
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
    handle({ Event::Kind::ReleasePage });
}

void WebEngineBrowser::restorePage()
{
    handle({ Event::Kind::RestorePage });
}

// A window hidden in the tray still hands its widgets a show event when it leaves the minimised
// state. The page is not in sight then: it stays as it is, let go or not. The view shows and hides
// its page itself; the page is told of it once the engine is done with it.
void WebEngineBrowser::showEvent(QShowEvent *event)
{
    if (!isVisible())
        return;
    QWebEngineView::showEvent(event);
    handle({ Event::Kind::Shown });
}

void WebEngineBrowser::hideEvent(QHideEvent *event)
{
    QWebEngineView::hideEvent(event);
    handle({ Event::Kind::Hidden });
}

void WebEngineBrowser::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
        handle({ Event::Kind::LoadStarted });
    else
        handle({ Event::Kind::LoadEnded, info.url(), loadEnd(info), info.errorString() });
}

void WebEngineBrowser::handle(const Event &event)
{
    m_events.append(event);
    if (m_events.size() > 1)
        return;
    while (!m_events.isEmpty()) {
        const BrowserPageRules::Step step = BrowserPageRules::next(m_state, m_events.first());
        m_state = step.state;
        for (const Action &action : step.actions)
            carryOut(action);
        m_events.removeFirst();
    }
}

void WebEngineBrowser::carryOut(const Action &action)
{
    switch (action.kind) {
    case Action::Kind::Load:
        load(action.address);
        break;
    case Action::Kind::Stop:
        stop();
        break;
    case Action::Kind::ShowErrorPage:
        setHtml(browserErrorPage(action.address, action.errorText), action.address);
        break;
    case Action::Kind::ReadMarkup:
        readMarkup();
        break;
    case Action::Kind::Discard:
        page()->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
        if (page()->lifecycleState() != QWebEnginePage::LifecycleState::Discarded)
            handle({ Event::Kind::DiscardRefused });
        break;
    case Action::Kind::Activate:
        page()->setLifecycleState(QWebEnginePage::LifecycleState::Active);
        break;
    case Action::Kind::TellServiceReached:
    case Action::Kind::TellServiceNotReached:
        if (m_contact)
            m_contact->serviceReached(action.kind == Action::Kind::TellServiceReached);
        break;
    }
}

void WebEngineBrowser::readMarkup()
{
    const QPointer<WebEngineBrowser> self(this);
    page()->toHtml([self](const QString &html) {
        if (!self)
            return;
        self->m_markup = html;
        // A copy, so that a handler may replace itself. The handler may navigate again.
        const NavigateCompleteHandler handler = self->m_onNavigateComplete;
        if (handler)
            handler();
        if (self)
            self->handle({ Event::Kind::NavigationCompleted });
    });
}
