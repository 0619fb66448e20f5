#include "platform/qt/BadgedIconEngine.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

BadgedIconEngine::BadgedIconEngine(QIcon base, QString badge)
    : m_base(std::move(base))
    , m_badge(std::move(badge))
{
}

// The badge is a red pill over the lower right corner, high enough for the text to be read at
// 16 pixels, and as wide as its text needs within the icon.
void BadgedIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                             QIcon::State state)
{
    m_base.paint(painter, rect, Qt::AlignCenter, mode, state);
    if (m_badge.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const qreal height = qMax<qreal>(9, rect.height() * 0.6);
    QFont font = painter->font();
    font.setBold(true);
    font.setPixelSize(qMax(7, qRound(height * 0.8)));
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(m_badge);
    const qreal width = qMin<qreal>(rect.width(), qMax(height, textWidth + height * 0.4));
    const QRectF pill(rect.right() + 1 - width, rect.bottom() + 1 - height, width, height);
    QPainterPath path;
    path.addRoundedRect(pill, height / 2, height / 2);
    painter->fillPath(path, QColor(0xd0, 0x1c, 0x1c));
    painter->setPen(QPen(Qt::white, qMax<qreal>(1, height / 12)));
    painter->drawPath(path);
    painter->setFont(font);
    painter->drawText(pill, Qt::AlignCenter, m_badge);
    painter->restore();
}

QPixmap BadgedIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return picture;
}

QSize BadgedIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    return size;
}

// The sizes a StatusNotifier host is sent; an embedding tray asks for its own.
QList<QSize> BadgedIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return { { 16, 16 }, { 22, 22 }, { 24, 24 }, { 32, 32 }, { 48, 48 }, { 64, 64 } };
}

QIconEngine *BadgedIconEngine::clone() const
{
    return new BadgedIconEngine(m_base, m_badge);
}

QString BadgedIconEngine::key() const
{
    return QStringLiteral("BadgedIconEngine");
}
