/*
 * Draws a title-bar button as a small line picture picked by its glyph, while the caption serves
 * only as text, tool tip and object name. The constructor sets the caption, cursor, tab focus and
 * hover tracking. paintEvent then paints a translucent back when the button is hovered or pressed,
 * a dotted outline while it has the focus, and the glyph in an 11-pixel square at the button's
 * centre.
 */
#include "mainwindow/PictureButton.h"

#include <QPainter>

PictureButton::PictureButton(Glyph glyph, const QString &name, const QString &caption,
                             QWidget *parent)
    : QAbstractButton(parent)
    , m_glyph(glyph)
{
    setObjectName(name);
    setText(caption);
    setToolTip(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // Hover tracking repaints the button as the mouse enters and leaves, so the underMouse() back
    // below appears and goes.
    setAttribute(Qt::WA_Hover);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The back is inset 1 pixel at the sides and 3 at top and bottom: a 24 by 20 button gives a
    // back from (1, 3) that is 22 by 14.
    const QRectF back = QRectF(rect()).adjusted(1, 3, -1, -3);
    if (underMouse() || isDown()) {
        painter.setPen(Qt::NoPen);
        // A pressed button shows a more opaque back (alpha 140) than a merely hovered one (90).
        painter.setBrush(QColor(255, 255, 255, isDown() ? 140 : 90));
        painter.drawRoundedRect(back, 3, 3);
    }
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0x1F, 0x2A, 0x44), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset puts the 1-pixel dotted pen on whole pixels inside the back.
        painter.drawRoundedRect(back.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }

    const QColor ink(0x1F, 0x2A, 0x44);
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(Qt::NoBrush);
    const QPointF centre = QRectF(rect()).center();
    // On a 24-pixel-wide button the centre x is 12, so the glyph square spans x from 6.5 to 17.5.
    const QRectF glyph(centre.x() - 5.5, centre.y() - 5.5, 11, 11);
    switch (m_glyph) {
    case Glyph::Print:
        painter.drawRect(glyph.adjusted(2, 0, -2, -6));
        painter.drawRoundedRect(glyph.adjusted(0, 3.5, 0, -2.5), 1.5, 1.5);
        // The white sheet is drawn last, over the body's outline, so it looks like paper in front
        // of the printer.
        painter.setBrush(Qt::white);
        painter.drawRect(glyph.adjusted(2.5, 6.5, -2.5, 0));
        break;
    case Glyph::Maximise:
        painter.drawRect(glyph);
        painter.fillRect(QRectF(glyph.left(), glyph.top(), glyph.width(), 2.5), ink);
        break;
    case Glyph::Normalise:
        painter.drawRect(glyph.adjusted(3, 0, 0, -3));
        // The front window is filled grey so it hides the part of the back window's outline that
        // lies under it.
        painter.setBrush(QColor(0xA1, 0xA1, 0xA1));
        painter.drawRect(glyph.adjusted(0, 3, -3, 0));
        painter.fillRect(QRectF(glyph.left(), glyph.top() + 3, glyph.width() - 3, 2), ink);
        break;
    }
}
