/*
 * A frameless modal dialog that shows an installer download and owns the socket connection, the
 * file on disk and the header picture. All decisions belong to the InstallerDownload object it
 * creates, which drives this window through the DownloadWindowView methods below. Three timers and
 * the Cancel button forward to that object. Closing runs through done, which stops the timers and
 * tells the logic once that the window is closing; the destructor tells it only if done never ran.
 */
#include "update/ui/NewVersionProgressBar.h"

#include "shell/LocalPaths.h"
#include "platform/qt/DiskDownloadFile.h"
#include "platform/qt/SocketTcpConnection.h"
#include "shell/Twips.h"
#include "shell/ui/NamedTimer.h"
#include "update/InstallerDownload.h"

#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>

namespace {

// Every label in the window starts from this 8.25-point font.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPointSizeF(8.25);
    label->setFont(font);
    return label;
}

// Captions are the same labels, in bold.
QLabel *makeCaption(QWidget *parent, const char *name, const QString &text)
{
    QLabel *caption = makeLabel(parent, name, text);
    QFont font = caption->font();
    font.setBold(true);
    caption->setFont(font);
    return caption;
}

// A value beside its caption, with room for the widest text it takes so that the window does not
// change size as it counts; the caption names the value to a screen reader.
QLabel *makeValue(QWidget *parent, const char *name, QLabel *caption, const QString &widestText)
{
    QLabel *value = makeLabel(parent, name, {});
    QFont font = value->font();
    font.setFamily(QStringLiteral("Tahoma"));
    value->setFont(font);
    // Measured in the value's own Tahoma font, so a text such as "99999.99 Kbps" fits without
    // widening the window.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(widestText));
    caption->setBuddy(value);
    return value;
}

// Height of the picture at the top of the window.
constexpr int headerTwips = 780;

} // namespace

// The connection and the download file exist before the body runs, because the logic made below is
// handed references to both.
NewVersionProgressBar::NewVersionProgressBar(SharedFlags &flags, Preferences &preferences,
                                             const LocalPaths &paths, LocalFiles &files,
                                             MessageBox &messages, ProcessLauncher &launcher,
                                             SettingsStore &settings, ErrorTrap &trap,
                                             QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , m_connection(std::make_unique<SocketTcpConnection>())
    , m_target(std::make_unique<DiskDownloadFile>())
    , m_mark(std::make_unique<QSvgRenderer>(QStringLiteral(":/icons/orvane.svg")))
{
    setObjectName(QStringLiteral("NewVersionProgressBar"));
    // The window has no title bar; its title names it to a screen reader.
    setWindowTitle(QStringLiteral("Software Update"));

    auto *label7 = makeCaption(this, "Label7",
                               QStringLiteral("Auto-Update In Prgoress...           Update Found"));
    auto *label4 = makeCaption(this, "Label4", QStringLiteral("Connection/Download Speed:"));
    m_lblSpeed = makeValue(this, "lblSpeed", label4, QStringLiteral("99999.99 Kbps"));

    m_picDownloadProgress = new QProgressBar(this);
    m_picDownloadProgress->setObjectName(QStringLiteral("picDownloadProgress"));
    // Sizes are given in twips and turned into pixels by twips().
    m_picDownloadProgress->setFixedHeight(twips(300));
    m_picDownloadProgress->setRange(0, 100);
    m_picDownloadProgress->setTextVisible(false);
    m_picDownloadProgress->setAccessibleName(QStringLiteral("Download progress"));
    m_picDownloadProgress->setStyleSheet(
        QStringLiteral("QProgressBar { background: palette(dark); border: 1px solid palette(mid); }"
                       "QProgressBar::chunk { background: #FF8000; }"));
    // The progress bar and the status label share one grid cell; showStatusText and
    // showProgressBar switch which of them is visible, and the label shows first.
    m_picDownloadProgress->hide();

    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setFixedHeight(twips(300));
    m_lblStatus->setFrameShape(QFrame::Box);
    m_lblStatus->setAlignment(Qt::AlignCenter);

    auto *label3 = makeCaption(this, "Label3", QStringLiteral("Recieved Size:"));
    m_lblRecieve = makeValue(this, "lblRecieve", label3, QStringLiteral("999.99 MB"));
    auto *label2 = makeCaption(this, "Label2", QStringLiteral("Total Size:"));
    m_lblSize = makeValue(this, "lblSize", label2, QStringLiteral("999.99 MB"));
    auto *label5 = makeCaption(this, "Label5", QStringLiteral("Time Remaining:"));
    m_lblRemaining = makeValue(this, "lblRemaining", label5, QStringLiteral("99:99:99"));
    auto *label6 = makeCaption(this, "Label6", QStringLiteral("Elapsed Time:"));
    m_lblElapsed = makeValue(this, "lblElapsed", label6, QStringLiteral("99:99:99"));

    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setMinimumSize(twips(915), twips(375));
    // Enter pressed for an earlier question must not stop the download; Escape cancels.
    cancel->setAutoDefault(false);

    // The rows and columns of the window, under its picture; the window keeps its size unless
    // this system's fonts need more room.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(twips(180), twips(headerTwips + 75), twips(180), twips(180));
    grid->setHorizontalSpacing(twips(90));
    grid->addWidget(label7, 0, 0, 1, 4);
    grid->addWidget(label4, 1, 0, 1, 2);
    grid->addWidget(m_lblSpeed, 1, 2, 1, 2);
    grid->addWidget(m_picDownloadProgress, 2, 0, 1, 4);
    // Same row, column and span as the progress bar, so the two overlap exactly.
    grid->addWidget(m_lblStatus, 2, 0, 1, 4);
    grid->addWidget(label3, 3, 0);
    grid->addWidget(m_lblRecieve, 3, 1);
    grid->addWidget(label2, 3, 2);
    grid->addWidget(m_lblSize, 3, 3);
    grid->addWidget(label5, 4, 0);
    grid->addWidget(m_lblRemaining, 4, 1);
    grid->addWidget(label6, 5, 0);
    grid->addWidget(m_lblElapsed, 5, 1);
    // Cancel spans rows 4 and 5 in columns 2 and 3, beside the two time values.
    grid->addWidget(cancel, 4, 2, 2, 2, Qt::AlignRight | Qt::AlignVCenter);
    grid->setColumnStretch(3, 1);
    // expandedTo takes the larger of each dimension, so the 4875 by 3510 twip size grows only
    // where the layout's hint needs more.
    setFixedSize(QSize(twips(4875), twips(3510)).expandedTo(grid->totalSizeHint()));

    // The orange frame over the whole window.
    auto *label1 = new QLabel(this);
    label1->setObjectName(QStringLiteral("Label1"));
    // Set after setFixedSize so that the frame covers the final size; it is outside the layout and
    // made last, so it lies over the other widgets, and mouse clicks pass through it to them.
    label1->setGeometry(rect());
    label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    label1->setStyleSheet(QStringLiteral("QLabel#Label1 { border: 3px solid #FF8000; }"));

    m_tmrBeginDownload = namedTimer(this, "tmrBeginDownload", 1000);
    // The download starts once, a second after the window opens; the other two timers repeat.
    m_tmrBeginDownload->setSingleShot(true);
    m_tmrUpdateProgress = namedTimer(this, "tmrUpdateProgress", 1);
    m_tmrTimeLeft = namedTimer(this, "tmrTimeLeft", 1000);

    // The window itself is the view the logic updates.
    m_logic = std::make_unique<InstallerDownload>(
        flags, preferences, paths,
        InstallerDownload::Services { files, *m_target, *m_connection, messages, launcher, settings,
                                      trap },
        static_cast<DownloadWindowView &>(*this));
    connect(cancel, &QPushButton::clicked, this, [this] { m_logic->cancel(); });
    connect(m_tmrBeginDownload, &QTimer::timeout, this, [this] {
        // The window takes the focus before the transfer begins.
        activateWindow();
        m_logic->beginDownload();
    });
    connect(m_tmrUpdateProgress, &QTimer::timeout, this, [this] { m_logic->showProgress(); });
    connect(m_tmrTimeLeft, &QTimer::timeout, this, [this] { m_logic->secondElapsed(); });

    // The logic prepares the view before any timer can fire.
    m_logic->windowLoaded();
    for (QTimer *timer : { m_tmrBeginDownload, m_tmrUpdateProgress, m_tmrTimeLeft })
        timer->start();
}

NewVersionProgressBar::~NewVersionProgressBar()
{
    // Reached without done when the dialog is destroyed still open; m_unloaded keeps the logic
    // from hearing of the closing twice.
    if (!m_unloaded)
        m_logic->windowClosing();
}

void NewVersionProgressBar::done(int result)
{
    if (!m_unloaded) {
        // Set first so that a second done, such as from closeWindow during windowClosing, skips
        // this block.
        m_unloaded = true;
        // Stopped before windowClosing so that no tick reaches the logic after it has been told of
        // the closing.
        for (QTimer *timer : { m_tmrBeginDownload, m_tmrUpdateProgress, m_tmrTimeLeft })
            timer->stop();
        m_logic->windowClosing();
    }
    QDialog::done(result);
}

// Escape is the Cancel button.
void NewVersionProgressBar::reject()
{
    // QDialog::reject is not called, so Escape does not close the window: the logic decides, and
    // closes it through closeWindow if it chooses.
    m_logic->cancel();
}

void NewVersionProgressBar::showStatusText(const QString &text)
{
    m_picDownloadProgress->hide();
    m_lblStatus->setText(text);
    m_lblStatus->show();
}

void NewVersionProgressBar::showProgressBar()
{
    m_lblStatus->hide();
    m_picDownloadProgress->show();
}

void NewVersionProgressBar::setPercent(int percent)
{
    // A value outside the bar's range is held to its ends: 120 shows as 100 and -5 as 0.
    m_picDownloadProgress->setValue(std::clamp(percent, 0, 100));
}

void NewVersionProgressBar::setSpeedText(const QString &text)
{
    m_lblSpeed->setText(text);
}

void NewVersionProgressBar::setReceivedText(const QString &text)
{
    m_lblRecieve->setText(text);
}

void NewVersionProgressBar::setSizeText(const QString &text)
{
    m_lblSize->setText(text);
}

void NewVersionProgressBar::setRemainingText(const QString &text)
{
    m_lblRemaining->setText(text);
}

void NewVersionProgressBar::setElapsedText(const QString &text)
{
    m_lblElapsed->setText(text);
}

void NewVersionProgressBar::closeWindow()
{
    // Ends the modal run through done, so the timers stop and the logic is told just as for any
    // other closing.
    done(QDialog::Accepted);
}

// The background picture: the program's mark on a band across the top. The values below the
// band change many times a second; repainting them leaves the band alone.
void NewVersionProgressBar::paintEvent(QPaintEvent *event)
{
    const QRectF band(0, 0, width(), twips(headerTwips));
    // A repaint that touches only the values below the band draws nothing here.
    if (!event->region().intersects(band.toAlignedRect()))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0, QColor(0x2A, 0x4F, 0xA8));
    shade.setColorAt(1, QColor(0x15, 0x29, 0x5E));
    painter.fillRect(band, shade);
    // The mark is a square 8 pixels inside the band at top and bottom: a band 52 pixels high gives
    // a 36-pixel mark at (12, 8).
    const qreal mark = band.height() - 16;
    m_mark->render(&painter, QRectF(12, 8, mark, mark));
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 12, QFont::Bold));
    // The text begins 10 pixels right of the mark, whose right edge is at 12 plus mark, and stops
    // 12 pixels short of the window's edge.
    painter.drawText(band.adjusted(mark + 22, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Orvane Software Update"));
}
