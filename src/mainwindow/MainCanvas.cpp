/*
 * Builds the main window's client area as a table of widgets indexed by MainLayout::Control. The
 * constructor creates the frame pieces, the two trees, three buttons, a placeholder reading pane,
 * the footer logo and the status strip's controls, and enters each in m_controls. apply then
 * places every entry from a layout given in twips and sets its visibility, skipping slots that
 * hold no widget. windowWidth, windowHeight and setWindowMinimum convert between the canvas's
 * pixels and whole-window twips by adding or taking away the fixed frame. setReadingPane swaps the
 * placeholder for the real pane, and paintEvent draws the background and banner beneath all the
 * children.
 */
#include "mainwindow/MainCanvas.h"

#include "mainwindow/FramePiece.h"
#include "mainwindow/PictureButton.h"
#include "mainwindow/ReportTreeWidget.h"
#include "mainwindow/StatusStrip.h"
#include "shell/Twips.h"

#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

namespace {

using L = MainLayout;
using Kind = FramePiece::Kind;

// The window's frame around the client area, as the layout counts it: borders across, and
// borders, title bar and menu bar down.
constexpr int frameAcross = 120;
constexpr int frameDown = 865;

// In twips; paintEvent converts it to pixels and takes 6 pixels off.
constexpr int bannerHeight = 2065;

// The captions of the trees' title bars, which also name the trees to a screen reader.
const QString recentTitle = QStringLiteral("Recent Reports");
const QString archiveTitle = QStringLiteral("Archives");
// Also given by setReadingPane as the real pane's accessible name.
const QString readerTitle = QStringLiteral("Reader");

QTreeWidget *reportTree(const QString &name, const QString &title, QWidget *parent)
{
    auto *tree = new ReportTreeWidget(parent);
    tree->setObjectName(name);
    tree->setAccessibleName(title);
    // The hidden header is still read out; it reads the title rather than a column number.
    tree->setHeaderLabel(title);
    tree->setHeaderHidden(true);
    // The pane's border comes from the FramePiece widgets placed around the tree.
    tree->setFrameShape(QFrame::NoFrame);
    return tree;
}

} // namespace

MainCanvas::MainCanvas(StatusStrip *statusStrip, QWidget *parent)
    : QWidget(parent)
    , m_recent(reportTree(QStringLiteral("TViewRecent"), recentTitle, this))
    , m_archive(reportTree(QStringLiteral("TViewArchive"), archiveTitle, this))
    , m_print(new PictureButton(PictureButton::Glyph::Print,
                                QStringLiteral("MainBrowserPrintButton"),
                                QStringLiteral("Print this report"), this))
    , m_maximise(new PictureButton(PictureButton::Glyph::Maximise,
                                   QStringLiteral("MainBrowserMaximiseButton"),
                                   QStringLiteral("Read in full screen"), this))
    , m_normalise(new PictureButton(PictureButton::Glyph::Normalise,
                                    QStringLiteral("MainBrowserNormaliseButton"),
                                    QStringLiteral("Show the report lists again"), this))
{
    setObjectName(QStringLiteral("OrvaneCanvas"));
    // Each pane's frame: corners and title bar above, sides, bottom.
    struct PaneFrame
    {
        L::Control topLeft, top, topRight, left, right, bottom;
        // A reference to the namespace-level captions, which outlive the array.
        const QString &title;
    };
    const PaneFrame frames[] = {
        { L::PTopLeftRecentReportsMenu, L::PTopRecentReportsMenu, L::PTopRightRecentReportsMenu,
          L::PLeftRecentReportsMenu, L::PRightRecentReportsMenu, L::PBottomRecentReportsMenu,
          recentTitle },
        { L::PTopLeftArchiveReportsMenu, L::PTopArchiveReportsMenu, L::PTopRightArchiveReportsMenu,
          L::PLeftArchiveReportsMenu, L::PRightArchiveReportsMenu, L::PBottomArchiveReportsMenu,
          archiveTitle },
        { L::PTopLeftMainBrowser, L::PTopMainBrowser, L::PTopRightMainBrowser, L::PLeftMainBrowser,
          L::PRightMainBrowser, L::PBottomMainBrowser, readerTitle },
    };
    // Six pieces for each pane, each entered in m_controls under its own control.
    for (const PaneFrame &frame : frames) {
        piece(frame.topLeft, Kind::LeftCorner);
        piece(frame.top, Kind::Title, frame.title);
        piece(frame.topRight, Kind::RightCorner);
        piece(frame.left, Kind::Side);
        piece(frame.right, Kind::Side);
        piece(frame.bottom, Kind::Bottom);
    }
    // The reading pane alone has bottom-left and bottom-right pieces as well.
    piece(L::PBottomLeftMainBrowser, Kind::Bottom);
    piece(L::PBottomRightMainBrowser, Kind::Bottom);

    // The archive title bar is built on the darker grey.
    static_cast<FramePiece *>(m_controls[L::PTopArchiveReportsMenu])
        ->setBackgroundColour(QColor(0x76, 0x76, 0x76));

    // Entered in the table so that apply places them with the rest.
    m_controls[L::TViewRecent] = m_recent;
    m_controls[L::TViewArchive] = m_archive;
    m_controls[L::MainBrowserPrintButton] = m_print;
    m_controls[L::MainBrowserMaximiseButton] = m_maximise;
    m_controls[L::MainBrowserNormaliseButton] = m_normalise;

    auto *placeholder = new QWidget(this);
    placeholder->setAutoFillBackground(true);
    placeholder->setPalette(QPalette(Qt::white));
    m_controls[L::MainBrowser] = placeholder;

    // Taken into the canvas as a child; its inner controls are entered too, so the layout places
    // them as well.
    statusStrip->setParent(this);
    m_controls[L::Picture2] = statusStrip;
    for (L::Control inside : { L::pbUpdateArchive, L::lblStatus, L::lblStatus2, L::Line1 })
        m_controls[inside] = statusStrip->control(inside);

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("OrvaneFooterLogo"));
    // A square logo of 420 twips on each side, converted to pixels.
    logo->setPixmap(QIcon(QStringLiteral(":/icons/orvane.svg")).pixmap(twips(420), twips(420)));
    logo->setAlignment(Qt::AlignCenter);
    m_controls[L::OrvaneFooterLogo] = logo;

    // The buttons sit on the reading pane's title bar, and the logo on the status strip.
    for (QWidget *onTop : { static_cast<QWidget *>(m_print), static_cast<QWidget *>(m_maximise),
                            static_cast<QWidget *>(m_normalise), static_cast<QWidget *>(logo) })
        onTop->raise();
    // Tab visits the buttons from left to right, as they stand on the title bar.
    setTabOrder(m_print, m_normalise);
    // So the order runs print, normalise, maximise, whatever the creation order.
    setTabOrder(m_normalise, m_maximise);
}

FramePiece *MainCanvas::piece(MainLayout::Control control, FramePiece::Kind kind,
                              const QString &title)
{
    // Named after the layout control, so each piece carries the same name the layout uses for it.
    auto *framePiece = new FramePiece(kind, MainLayout::name(control), this);
    framePiece->setTitle(title);
    m_controls[control] = framePiece;
    return framePiece;
}

void MainCanvas::setReadingPane(QWidget *readingPane)
{
    // The first call deletes the placeholder; any later call deletes the pane set before.
    delete m_controls[L::MainBrowser];
    readingPane->setParent(this);
    readingPane->setAccessibleName(readerTitle);
    // Reparenting hides a widget, so it has to be shown again.
    readingPane->show();
    // Below its siblings, so the buttons raised in the constructor stay on top of it.
    readingPane->lower();
    m_controls[L::MainBrowser] = readingPane;
}

int MainCanvas::windowWidth() const
{
    // Pixels to twips, plus the frame: a canvas 800 pixels wide gives 800 × TwipsPerPixel + 120.
    return width() * TwipsPerPixel + frameAcross;
}

int MainCanvas::windowHeight() const
{
    return height() * TwipsPerPixel + frameDown;
}

void MainCanvas::apply(const MainLayout &layout)
{
    // Slots the constructor never filled are null and are skipped.
    for (int i = 0; i < L::ControlCount; ++i) {
        QWidget *widget = m_controls[i];
        if (!widget)
            continue;
        const L::Geometry &g = layout[static_cast<L::Control>(i)];
        // Each measure is converted from twips to pixels on its own.
        widget->setGeometry(twips(g.left), twips(g.top), twips(g.width), twips(g.height));
        // The status line alone decides when the archive bar shows.
        if (i != L::pbUpdateArchive)
            widget->setVisible(g.visible);
    }
}

void MainCanvas::setWindowMinimum(int width, int height)
{
    // A width or height of zero or below lifts the limit instead of setting a minimum.
    if (width <= 0 || height <= 0) {
        setMinimumSize(0, 0);
        return;
    }
    // Rounded up: at 15 twips per pixel the 865 twips down come to 57.7, taken as 58, so the
    // client minimum never makes the window larger than asked.
    const int across = (frameAcross + TwipsPerPixel - 1) / TwipsPerPixel;
    const int down = (frameDown + TwipsPerPixel - 1) / TwipsPerPixel;
    setMinimumSize(width - across, height - down);
}

void MainCanvas::colourFrameCorners()
{
    // The same two greys the title bars use; the corners start light, so only the archive's
    // corners actually change, matching its darker title bar.
    const QColor light(0xA1, 0xA1, 0xA1);
    const QColor dark(0x76, 0x76, 0x76);
    const struct
    {
        L::Control corner;
        QColor colour;
    } corners[]
        = { { L::PTopLeftRecentReportsMenu, light }, { L::PTopRightRecentReportsMenu, light },
            { L::PTopLeftArchiveReportsMenu, dark }, { L::PTopRightArchiveReportsMenu, dark },
            { L::PTopLeftMainBrowser, light },       { L::PTopRightMainBrowser, light } };
    // Each of these slots holds a FramePiece that piece() put there.
    for (const auto &corner : corners)
        static_cast<FramePiece *>(m_controls[corner.corner])->setBackgroundColour(corner.colour);
}

void MainCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The plain background first; the banner is painted over its top.
    painter.fillRect(rect(), QColor(0xE4, 0xE7, 0xEC));

    // The banner's height comes from twips, less 6 pixels.
    const QRectF banner(0, 0, width(), twips(bannerHeight) - 6);
    QLinearGradient shade(banner.topLeft(), banner.bottomLeft());
    shade.setColorAt(0, QColor(0x2A, 0x4F, 0xA8));
    shade.setColorAt(1, QColor(0x15, 0x29, 0x5E));
    painter.fillRect(banner, shade);
    // A 3-pixel strip along the banner's bottom edge.
    painter.fillRect(QRectF(0, banner.bottom() - 3, width(), 3), QColor(0xFF, 0x79, 0x01));

    const qreal mark = 64;
    // A 64-pixel mark, centred vertically in the banner.
    const qreal top = (banner.height() - mark) / 2;
    // The SVG is loaded and rendered anew on every paint.
    QSvgRenderer(QStringLiteral(":/icons/orvane.svg"))
        .render(&painter, QRectF(24, top, mark, mark));
    painter.setPen(Qt::white);
    QFont name(QStringLiteral("DejaVu Sans"), 24, QFont::Bold);
    painter.setFont(name);
    // The name sits beside the mark, 104 pixels from the left.
    painter.drawText(QRectF(104, top - 4, width() - 120, 42), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Orvane"));
    painter.setPen(QColor(0xC9, 0xD6, 0xF2));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    // The tagline goes 38 pixels below the mark's top, under the name.
    painter.drawText(QRectF(106, top + 38, width() - 120, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Market reports and alerts from Maravel"));
}
