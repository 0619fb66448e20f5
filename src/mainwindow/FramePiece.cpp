/*
 * Paints one frame piece. Sides and bottoms get a flat fill; title bars and their corners get a
 * vertical gradient built on the piece's colour, with the outer corner rounded on corner pieces.
 * Only the title piece draws a caption. Each setter stores its value and calls update, so the next
 * paint uses it.
 */
#include "mainwindow/FramePiece.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor edgeColour(0xB9, 0xBE, 0xC8);
const QColor titleColour(0xA1, 0xA1, 0xA1);

// Dark text on light bars, light text on dark ones.
QColor textOn(const QColor &colour)
{
    // Lightness runs 0 to 255: the default grey A1 gives 161 and dark text, the archive's 76 gives
    // 118 and light text.
    return colour.lightness() > 140 ? QColor(0x1F, 0x2A, 0x44) : QColor(0xF4, 0xF6, 0xFA);
}

} // namespace

FramePiece::FramePiece(Kind kind, const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_colour(kind == Kind::Side || kind == Kind::Bottom ? edgeColour : titleColour)
{
    setObjectName(name);
    // Corner pieces leave the area outside their rounded corner unpainted, so the widget must not
    // promise to paint every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void FramePiece::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void FramePiece::setBackgroundColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void FramePiece::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();

    // Edge pieces need no shape or caption: one fill covers them.
    if (m_kind == Kind::Side || m_kind == Kind::Bottom) {
        painter.fillRect(area, m_colour);
        return;
    }

    // Top to bottom, from 18% lighter to 12% darker than the base colour.
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, m_colour.lighter(118));
    shade.setColorAt(1, m_colour.darker(112));

    // The outer corners of the title bar are rounded; the bar itself runs square between them.
    constexpr qreal radius = 6;
    QPainterPath shape;
    // Up the left edge, a curve of radius 6 into the top edge, then across and down the right
    // side.
    if (m_kind == Kind::LeftCorner) {
        shape.moveTo(area.bottomLeft());
        shape.lineTo(0, radius);
        shape.quadTo(0, 0, radius, 0);
        shape.lineTo(area.right() + 1, 0);
        shape.lineTo(area.right() + 1, area.bottom() + 1);
        shape.closeSubpath();
    } else if (m_kind == Kind::RightCorner) {
        shape.moveTo(0, area.bottom() + 1);
        shape.lineTo(0, 0);
        shape.lineTo(area.right() + 1 - radius, 0);
        shape.quadTo(area.right() + 1, 0, area.right() + 1, radius);
        shape.lineTo(area.right() + 1, area.bottom() + 1);
        shape.closeSubpath();
    } else {
        shape.addRect(area.adjusted(0, 0, 1, 1));
    }
    painter.fillPath(shape, shade);

    // Corner pieces are given an empty title by MainCanvas::piece, and even a set one is never
    // drawn on them.
    if (m_kind == Kind::Title && !m_title.isEmpty()) {
        QFont font = painter.font();
        font.setBold(true);
        font.setPointSizeF(8.5);
        painter.setFont(font);
        painter.setPen(textOn(m_colour));
        painter.drawText(area.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    }
}
