#include "platform/qt/BadgedIconEngine.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

QImage picture(const QIcon &icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A red badge has pixels that are clearly red.
int redPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.alpha() > 200 && colour.red() > 150 && colour.green() < 80)
                ++count;
        }
    }
    return count;
}

// The badge sits in the lower right corner at every size a tray asks for, wide texts included,
// and leaves the upper left of the icon as it was.
TEST(BadgedIconEngine, DrawsTheBadgeInTheCornerAtEverySize)
{
    QImage blue(64, 64, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    const QIcon base(QPixmap::fromImage(blue));
    for (const char *badge : { "1", "42", "99+" }) {
        const QIcon badged(new BadgedIconEngine(base, QString::fromLatin1(badge)));
        for (const int size : { 16, 22, 24, 32, 48, 64 }) {
            SCOPED_TRACE(std::string(badge) + " at " + std::to_string(size));
            const QImage image = picture(badged, size);
            ASSERT_EQ(image.size(), QSize(size, size));
            const int half = size / 2;
            EXPECT_GT(redPixels(image, QRect(half, half, size - half, size - half)), size / 2);
            EXPECT_EQ(redPixels(image, QRect(0, 0, size / 3, size / 3)), 0);
            EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));
        }
    }
}

TEST(BadgedIconEngine, AnEmptyBadgeIsThePlainIcon)
{
    QImage blue(32, 32, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    const QIcon base(QPixmap::fromImage(blue));
    EXPECT_EQ(picture(QIcon(new BadgedIconEngine(base, QString())), 32), picture(base, 32));
}

} // namespace
