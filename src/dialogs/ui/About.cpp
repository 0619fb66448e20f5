/*
 * Shows a frameless tool window: a painted card with two licence labels and a version label on
 * top. The constructor fixes the size, creates the labels with placeholder texts and centres the
 * window, then loads the real texts through AboutLoad inside the error trap. The labels'
 * backgrounds are translucent, so the picture from paintEvent shows through them. The window
 * deletes itself on close, so a holder must treat a closed box as gone.
 */
#include "dialogs/ui/About.h"

#include "dialogs/AboutLoad.h"
#include "shell/ErrorTrap.h"
#include "shell/Twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace {

// Makes a translucent label whose left, top and width are given in twips. The height clamp reads
// parent->height(), so the parent must already have its final size.
QLabel *label(QWidget *parent, const char *name, const char *caption, int left, int top, int width,
              const QColor &colour)
{
    auto *result = new QLabel(QString::fromLatin1(caption), parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setAttribute(Qt::WA_TranslucentBackground);
    // The version sits at the bottom edge: a label never reaches beyond the window.
    const int height = qMin(twips(240), parent->height() - twips(top));
    result->setGeometry(twips(left), twips(top), twips(width), height);
    QPalette palette = result->palette();
    palette.setColor(QPalette::WindowText, colour);
    result->setPalette(palette);
    return result;
}

} // namespace

About::About(const SettingsStore &settings, UserAccount &account, ErrorTrap &trap, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("About"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About Orvane"));
    // This must come before the labels are made, since label() clamps each height against this
    // height.
    setFixedSize(twips(7560), twips(4125));
    setCursor(Qt::PointingHandCursor);

    const QColor navy(0, 0, 128);
    const QFont tahoma(QStringLiteral("Tahoma"), 8);
    QLabel *licensedTo = label(this, "txtlicensedto", "Unregistered", 675, 2610, 2775, navy);
    QLabel *licensedEmail
        = label(this, "txtlicensedemailto", "Unregistered", 675, 3000, 2775, navy);
    licensedTo->setFont(tahoma);
    licensedEmail->setFont(tahoma);
    QLabel *version
        = label(this, "lblVersion", "Version: 1.10.0001", 6165, 3915, 1365, QColor(224, 224, 224));
    // Small enough for the whole version to fit its narrow place at the bottom edge.
    version->setFont(QFont(QStringLiteral("Tahoma"), 7));

    // Without an owner the primary screen is used. Subtracting the window's own centre from the
    // screen's centre gives the top-left that centres it.
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    move(screen->availableGeometry().center() - rect().center());

    trap.trapErrors(QStringLiteral("LoadAboutForm"), [&](ErrorLine &) {
        // The labels change only after AboutLoad returns, so a load that does not return leaves
        // all three placeholders in place.
        const AboutTexts texts = AboutLoad(settings, account);
        licensedTo->setText(texts.txtlicensedto);
        licensedEmail->setText(texts.txtlicensedemailto);
        version->setText(texts.lblVersion);
    });
}

// The background picture: the program's mark on a light card above a dark band.
void About::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient card(0, 0, 0, height());
    card.setColorAt(0, QColor(0xf4, 0xf7, 0xfb));
    card.setColorAt(1, QColor(0xd9, 0xe3, 0xef));
    painter.fillRect(rect(), card);
    // The band fills the bottom twips(420). The version label's top at 3915 lies below 4125 − 420
    // = 3705, so its light grey text sits on this band.
    const int band = twips(420);
    QLinearGradient dark(0, 0, width(), 0);
    dark.setColorAt(0, QColor(0x0e, 0x2a, 0x4d));
    dark.setColorAt(1, QColor(0x2b, 0x6c, 0xb0));
    painter.fillRect(QRect(0, height() - band, width(), band), dark);
    // These coordinates are plain pixels, unlike the labels' twips. The title at x 156 starts just
    // right of the mark's edge at 40 + 96 = 136.
    QSvgRenderer(QStringLiteral(":/icons/orvane.svg")).render(&painter, QRectF(40, 36, 96, 96));
    painter.setPen(QColor(0x0e, 0x2a, 0x4d));
    painter.setFont(QFont(QStringLiteral("Tahoma"), 26, QFont::DemiBold));
    painter.drawText(QRect(156, 44, width() - 170, 48), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Orvane"));
    painter.setFont(QFont(QStringLiteral("Tahoma"), 10));
    painter.drawText(QRect(158, 92, width() - 170, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Market Report and Alert Software from Maravel"));
    // This is drawn in the 10-point font set above, just over the account-holder label, whose top
    // is at 2610.
    painter.drawText(QRect(twips(675), twips(2300), width(), twips(260)),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Licensed to:"));
}

void About::mouseReleaseEvent(QMouseEvent *event)
{
    // Releases of any other mouse button are ignored.
    if (event->button() == Qt::LeftButton)
        close();
}

void About::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
