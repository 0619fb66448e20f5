/*
 * A dark, clickable strip that holds the status label, the connection label, the progress bar and
 * a hidden divider; the main window's layout fetches each of them through control(). The
 * StatusView setters change these controls. Text colours go through setTextColour, which leaves an
 * unchanged palette alone. Progress values are gathered by a zero-interval single-shot timer, so
 * only the last value of a burst reaches the bar. A left-button release inside the strip emits
 * clicked.
 */
#include "mainwindow/StatusStrip.h"

#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>

namespace {

// The Rgb channels map straight to an opaque colour.
QColor qColor(const Rgb &colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

void setTextColour(QLabel *label, const QColor &colour)
{
    // An equal colour returns early, so repeated calls with the same colour never set a new
    // palette.
    if (label->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

StatusStrip::StatusStrip(QWidget *parent)
    : QFrame(parent)
    , m_status(new QLabel(this))
    , m_connection(new QLabel(this))
    , m_progress(new QProgressBar(this))
    , m_divider(new QFrame(this))
{
    setObjectName(QStringLiteral("Picture2"));
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_connection->setObjectName(QStringLiteral("lblStatus2"));
    m_progress->setObjectName(QStringLiteral("pbUpdateArchive"));
    m_divider->setObjectName(QStringLiteral("Line1"));

    setCursor(Qt::PointingHandCursor);
    // A frame paints its Window colour only when auto-fill is on.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x3A, 0x3A, 0x3A));
    setPalette(palette);

    // The main window's layout places the bar, the labels and the divider.
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(QStringLiteral("Archive loading progress"));
    m_divider->setFrameShape(QFrame::VLine);
    m_divider->hide();
    m_progressPush.setSingleShot(true);
    m_progressPush.setInterval(0);
    // The timer pushes the latest stored value when it fires, not the value stored when it was
    // started.
    connect(&m_progressPush, &QTimer::timeout, this,
            [this] { m_progress->setValue(m_progressValue); });
}

void StatusStrip::initLabels()
{
    const QFont font(QStringLiteral("Tahoma"), 7);
    for (QLabel *label : { m_status, m_connection }) {
        // The labels let the strip's dark background show through them.
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setFont(font);
        setTextColour(label, QColor(0xEE, 0xEE, 0xEE));
    }
}

void StatusStrip::SetProgressBarColours(const QColor &bar, const QColor &background)
{
    // The style sheet replaces the style's own drawing of the bar. QColor::name gives "#rrggbb",
    // so both colours drop their alpha.
    m_progress->setStyleSheet(QStringLiteral("QProgressBar { background-color: %1; border: 0; }"
                                             "QProgressBar::chunk { background-color: %2; }")
                                  .arg(background.name(), bar.name()));
}

void StatusStrip::setStatusText(const QString &text)
{
    m_status->setText(text);
}

void StatusStrip::setStatusColour(const Rgb &colour)
{
    setTextColour(m_status, qColor(colour));
}

void StatusStrip::setProgressVisible(bool visible)
{
    m_progress->setVisible(visible);
}

void StatusStrip::setProgressMaximum(int maximum)
{
    m_progress->setMaximum(maximum);
}

void StatusStrip::setProgressValue(int value)
{
    // The archive build sets a value per day, and the bar works out and paints every visible
    // change at once; the latest value reaches it with the next round of events instead.
    m_progressValue = value;
    // A running timer is not restarted: the values 1, 2 and 3 set in one pass start it once, and
    // the bar receives only 3.
    if (!m_progressPush.isActive())
        m_progressPush.start();
}

void StatusStrip::setConnectionLine(const QString &text, const Rgb &colour)
{
    m_connection->setText(text);
    setTextColour(m_connection, qColor(colour));
}

void StatusStrip::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must fall inside the strip, so pressing and then dragging out before letting go
    // emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QFrame::mouseReleaseEvent(event);
}

QWidget *StatusStrip::control(MainLayout::Control control) const
{
    switch (control) {
    case MainLayout::pbUpdateArchive:
        return m_progress;
    case MainLayout::lblStatus:
        return m_status;
    case MainLayout::lblStatus2:
        return m_connection;
    case MainLayout::Line1:
        return m_divider;
    // Controls that the strip does not hold give null.
    default:
        return nullptr;
    }
}
