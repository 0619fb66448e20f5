#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>

// An icon with a short text on a badge in its lower right corner, drawn anew at each size asked
// for, so that it is as sharp in a 16-pixel tray as in a 64-pixel one.
class BadgedIconEngine : public QIconEngine
{
public:
    BadgedIconEngine(QIcon base, QString badge);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    const QIcon m_base;
    const QString m_badge;
};
