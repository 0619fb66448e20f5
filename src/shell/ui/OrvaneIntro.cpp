/*
 * Runs the splash window. start() checks for another instance, fills in the licensee's name and
 * shows the window. Then either the three-second single-shot timer or a left click on the window
 * calls handOverOnce, which runs the hand-over callback at most once. A press on the home-page
 * link opens the browser instead. Each step that can fail runs inside ErrorTrap under its own tag,
 * so a failure is reported and the splash carries on.
 */
#include "shell/ui/OrvaneIntro.h"

#include "platform/InstanceChannel.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/ProcessLauncher.h"
#include "shell/AccountStore.h"
#include "shell/ErrorNumbers.h"
#include "shell/ErrorTrap.h"
#include "shell/RuntimeError.h"
#include "shell/Twips.h"
#include "shell/UserAccount.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

namespace {

// Positions are given in twips and converted here: 120, 1800, 1575 and 255 become 8, 120, 105 and
// 17 pixels.
QLabel *transparentLabel(QWidget *parent, const char *name, int left, int top, int width,
                         int height)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setGeometry(twips(left), twips(top), twips(width), twips(height));
    return label;
}

} // namespace

OrvaneIntro::OrvaneIntro(UserAccount &account, QString homePage, InstanceLock &instance,
                         InstanceChannel &channel, MessageBox &messages, ProcessLauncher &launcher,
                         AccountStore &accounts, ErrorTrap &trap, HandOver handOver)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_account(account)
    , m_homePage(std::move(homePage))
    , m_instance(instance)
    , m_channel(channel)
    , m_messages(messages)
    , m_launcher(launcher)
    , m_accounts(accounts)
    , m_trap(trap)
    , m_handOver(std::move(handOver))
    , m_userName(transparentLabel(this, "UserNameLabel", 120, 1800, 1575, 255))
    , m_webLink(transparentLabel(this, "WebLink", 1680, 3120, 2895, 255))
    , m_unload(new QTimer(this))
{
    setObjectName(QStringLiteral("OrvaneIntro"));
    // Closing only hides the splash. The object stays alive, since the timer and the hand-over
    // still refer to it after close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // 4890 by 3510 twips is 326 by 234 pixels.
    setFixedSize(twips(4890), twips(3510));
    // Centred on the primary screen. Without one, the window keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    m_userName->setStyleSheet(QStringLiteral("color: #1F2A44;"));
    m_webLink->setText(m_homePage);
    m_webLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_webLink->setStyleSheet(QStringLiteral("color: #2259B3; text-decoration: underline;"));
    m_webLink->setCursor(Qt::PointingHandCursor);
    m_webLink->installEventFilter(this);

    m_unload->setObjectName(QStringLiteral("tUnload"));
    m_unload->setSingleShot(true);
    m_unload->setInterval(3000);
    connect(m_unload, &QTimer::timeout, this,
            [this] { handOverOnce(QStringLiteral("OrvaneIntroTimer")); });
}

bool OrvaneIntro::start()
{
    // A second copy stops here before anything is read or shown, and the caller must end the
    // program on false.
    if (m_instance.anotherInstanceRunning()) {
        // The running window comes forward first, so that the message shows above it.
        m_channel.askRunningInstanceForward();
        m_messages.show(QStringLiteral("Orvane software is already running."),
                        QStringLiteral("Warning"), MessageBox::Buttons::Ok,
                        MessageBox::Icon::Warning);
        return false;
    }
    // A failure while reading the names is reported under this tag. The splash still shows, with
    // the name label left unchanged.
    m_trap.trapErrors(QStringLiteral("OrvaneIntroFormLoad"), [this](ErrorLine &) {
        m_accounts.readNames(m_account);
        m_userName->setText(m_account.FirstName + QLatin1Char(' ') + m_account.LastName);
    });
    show();
    m_unload->start();
    return true;
}

void OrvaneIntro::handOverOnce(const QString &tag)
{
    m_trap.trapErrors(tag, [this](ErrorLine &) {
        // The timer and a click can both arrive, and this flag makes the later one do nothing.
        if (m_handedOver)
            return;
        m_handedOver = true;
        // Stopping the single-shot timer means an early click is not followed by a timeout.
        m_unload->stop();
        close();
        // Runs after close, so the splash is already hidden when the main window takes over.
        m_handOver();
    });
}

void OrvaneIntro::openHomePage()
{
    m_trap.trapErrors(QStringLiteral("OrvaneIntroWebLink"), [this](ErrorLine &) {
        // A failed launch becomes a FileNotFound error, which the trap reports under the link's
        // tag.
        if (!m_launcher.openInBrowser(QUrl(m_homePage)))
            throw RuntimeError(ErrorNumbers::FileNotFound);
    });
}

void OrvaneIntro::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        handOverOnce(QStringLiteral("OrvaneIntroFormClick"));
}

bool OrvaneIntro::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_webLink && event->type() == QEvent::MouseButtonPress) {
        openHomePage();
        // Returning true ends the press here. It is not delivered to the label or passed up to the
        // splash's own click handling, so clicking the link does not hand over.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OrvaneIntro::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);

    QSvgRenderer(QStringLiteral(":/icons/orvane.svg")).render(&painter, QRectF(24, 28, 64, 64));
    painter.setPen(QColor(0x1F, 0x2A, 0x44));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 20, QFont::Bold));
    painter.drawText(QRect(100, 30, width() - 110, 36), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Orvane"));
    painter.setPen(QColor(0x5B, 0x67, 0x80));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    painter.drawText(QRect(100, 64, width() - 110, 32), Qt::AlignLeft | Qt::TextWordWrap,
                     QStringLiteral("Market reports and alerts from Maravel"));
    // twips(1560) is 104 pixels, just above the name label at 120.
    painter.drawText(QRect(8, twips(1560), width() - 16, 16), Qt::AlignLeft,
                     QStringLiteral("Licensed to:"));

    // The one-pixel frame along the four edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(0x76, 0x76, 0x76));
    // Shrunk by one pixel, since a one-pixel outline of the full rect would put its right and
    // bottom lines outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
