#include "update/ui/NewVersionProgressBar.h"

#include "catalogue/ServiceAddresses.h"
#include "platform/qt/DiskDownloadFile.h"
#include "platform/qt/SocketTcpConnection.h"
#include "shell/Twips.h"
#include "shell/ui/NamedTimer.h"
#include "update/InstallerDownload.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int x, int y, bool value)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(twips(x), twips(y));
    QFont font = label->font();
    if (value) {
        font.setFamily(QStringLiteral("Tahoma"));
        font.setPointSizeF(8.25);
    } else {
        font.setBold(true);
    }
    label->setFont(font);
    label->setMinimumWidth(twips(value ? 1700 : 2200));
    return label;
}

} // namespace

NewVersionProgressBar::NewVersionProgressBar(SharedFlags &flags, Preferences &preferences,
                                             const LocalPaths &paths, LocalFiles &files,
                                             MessageBox &messages, ProcessLauncher &launcher,
                                             SettingsStore &settings, ErrorTrap &trap,
                                             QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , m_connection(std::make_unique<SocketTcpConnection>())
    , m_target(std::make_unique<DiskDownloadFile>())
{
    setObjectName(QStringLiteral("NewVersionProgressBar"));
    // The window has no title bar; its title names it to a screen reader.
    setWindowTitle(QStringLiteral("Software Update"));
    setFixedSize(twips(4875), twips(3510));
    setAutoFillBackground(true);

    auto *label1 = new QLabel(this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(rect());
    label1->setStyleSheet(QStringLiteral("QLabel#Label1 { border: 3px solid #FF8000; }"));

    makeLabel(this, "Label7", QStringLiteral("Auto-Update In Prgoress...           Update Found"),
              225, 855, false);
    auto *label4 = makeLabel(this, "Label4", QStringLiteral("Connection/Download Speed:"), 225,
                             1140, false);
    m_lblSpeed = makeLabel(this, "lblSpeed", {}, 2475, 1140, true);

    m_picDownloadProgress = new QProgressBar(this);
    m_picDownloadProgress->setObjectName(QStringLiteral("picDownloadProgress"));
    m_picDownloadProgress->setGeometry(twips(135), twips(1395), twips(3825), twips(300));
    m_picDownloadProgress->setRange(0, 100);
    m_picDownloadProgress->setTextVisible(false);
    m_picDownloadProgress->setAccessibleName(QStringLiteral("Download progress"));
    m_picDownloadProgress->setStyleSheet(
        QStringLiteral("QProgressBar { background: palette(dark); border: 1px solid palette(mid); }"
                       "QProgressBar::chunk { background: #FF8000; }"));
    m_picDownloadProgress->hide();

    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setGeometry(m_picDownloadProgress->geometry());
    m_lblStatus->setFrameShape(QFrame::Box);
    m_lblStatus->setAlignment(Qt::AlignCenter);

    auto *label3 = makeLabel(this, "Label3", QStringLiteral("Recieved Size:"), 225, 1845, false);
    m_lblRecieve = makeLabel(this, "lblRecieve", {}, 1470, 1845, true);
    auto *label2 = makeLabel(this, "Label2", QStringLiteral("Total Size:"), 2475, 1845, false);
    label2->setMinimumWidth(0);
    m_lblSize = makeLabel(this, "lblSize", {}, 3315, 1845, true);
    m_lblSize->setMinimumWidth(twips(1400));
    auto *label5 = makeLabel(this, "Label5", QStringLiteral("Time Remaining:"), 225, 2190, false);
    m_lblRemaining = makeLabel(this, "lblRemaining", {}, 1470, 2190, true);
    auto *label6 = makeLabel(this, "Label6", QStringLiteral("Elapsed Time:"), 225, 2520, false);
    m_lblElapsed = makeLabel(this, "lblElapsed", {}, 1470, 2520, true);
    for (QLabel *label : { m_lblRemaining, m_lblElapsed })
        label->setMinimumWidth(twips(1400));
    // Each caption labels its value for a screen reader, which reads the value with it.
    const std::pair<QLabel *, QLabel *> captions[] = { { label4, m_lblSpeed },
                                                       { label3, m_lblRecieve },
                                                       { label2, m_lblSize },
                                                       { label5, m_lblRemaining },
                                                       { label6, m_lblElapsed } };
    for (const auto &[caption, value] : captions)
        caption->setBuddy(value);

    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setGeometry(twips(2970), twips(2295), twips(915), twips(375));

    m_tmrBeginDownload = namedTimer(this, "tmrBeginDownload", 1000);
    m_tmrBeginDownload->setSingleShot(true);
    m_tmrUpdateProgress = namedTimer(this, "tmrUpdateProgress", 1);
    m_tmrTimeLeft = namedTimer(this, "tmrTimeLeft", 1000);

    m_logic = std::make_unique<InstallerDownload>(
        flags, preferences, paths,
        InstallerDownload::Services { files, *m_target, *m_connection, messages, launcher, settings,
                                      trap },
        static_cast<DownloadWindowView &>(*this));
    connect(cancel, &QPushButton::clicked, this, [this] { m_logic->CancelButton_Click(); });
    connect(m_tmrBeginDownload, &QTimer::timeout, this, [this] {
        activateWindow();
        m_logic->tmrBeginDownload_Timer();
    });
    connect(m_tmrUpdateProgress, &QTimer::timeout, this,
            [this] { m_logic->tmrUpdateProgress_Timer(); });
    connect(m_tmrTimeLeft, &QTimer::timeout, this, [this] { m_logic->tmrTimeLeft_Timer(); });

    m_logic->Form_Load();
    for (QTimer *timer : { m_tmrBeginDownload, m_tmrUpdateProgress, m_tmrTimeLeft })
        timer->start();
}

NewVersionProgressBar::~NewVersionProgressBar()
{
    if (!m_unloaded)
        m_logic->Form_Unload();
}

void NewVersionProgressBar::done(int result)
{
    if (!m_unloaded) {
        m_unloaded = true;
        for (QTimer *timer : { m_tmrBeginDownload, m_tmrUpdateProgress, m_tmrTimeLeft })
            timer->stop();
        m_logic->Form_Unload();
    }
    QDialog::done(result);
}

// Escape is the Cancel button.
void NewVersionProgressBar::reject()
{
    m_logic->CancelButton_Click();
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
    done(QDialog::Accepted);
}
