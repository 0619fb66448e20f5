/*
 * Formats the download window's figures as text and computes the transfer rate, percentage and
 * time left. The functions are independent and keep no state. rateK is the one derived figure that
 * the others use: speedText turns it into the label text and remainingSeconds divides by it.
 */
#include "update/DownloadTexts.h"

#include <QLocale>
#include <cmath>

QString DownloadTexts::File_ByteConversion(qint64 NumberOfBytes)
{
    // Below 1024 the count is shown whole with no decimals, so 1023 gives "1023 Bytes".
    if (NumberOfBytes < 1024)
        return QString::number(NumberOfBytes) + QStringLiteral(" Bytes");
    // The KB range includes 1048576 itself, so exactly 1048576 bytes shows as "1024.00 KB", not
    // "1.00 MB".
    if (NumberOfBytes <= 1048576)
        return QString::number(NumberOfBytes / 1024.0, 'f', 2) + QStringLiteral(" KB");
    // The C locale's own options leave out group separators; resetting them to the defaults turns
    // separators on, so 2684354560 bytes gives "2,560.00 MB".
    static const QLocale grouped = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::DefaultNumberOptions);
        return locale;
    }();
    return grouped.toString(NumberOfBytes / 1048576.0, 'f', 2) + QStringLiteral(" MB");
}

QString DownloadTexts::ConvertTime(qint64 TheTime)
{
    // Negative input clamps to zero. For example, 3725 gives "01:02:05".
    const qint64 seconds = std::max<qint64>(TheTime, 0);
    const auto twoDigits
        = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds / 60 % 60)
        + QLatin1Char(':') + twoDigits(seconds % 60);
}

double DownloadTexts::rateK(qint64 receivedBytes, double secondsSinceRequest)
{
    // This test also catches NaN, which fails every comparison.
    if (!(secondsSinceRequest > 0))
        return 0;
    // Whole bytes per second, then thousands with two decimals. For example, 1,500,000 bytes over
    // 2 s gives 750000 and then 750.00.
    const double bytesPerSecond = std::trunc(receivedBytes / secondsSinceRequest);
    return std::round(bytesPerSecond / 1000.0 * 100.0) / 100.0;
}

QString DownloadTexts::speedText(double rateK)
{
    QString text = QString::number(rateK, 'f', 2);
    // The leading zero is dropped, so 0.45 gives ".45 Kbps".
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    return text + QStringLiteral(" Kbps");
}

int DownloadTexts::percentDone(qint64 receivedBytes, qint64 totalBytes)
{
    if (totalBytes <= 0)
        return 0;
    // The result is rounded to the nearest whole percent, so 1 of 3 bytes gives 33.
    return int(std::llround(double(receivedBytes) / double(totalBytes) * 100.0));
}

qint64 DownloadTexts::remainingSeconds(qint64 totalBytes, qint64 receivedBytes, double rateK)
{
    // NaN or a negative rate fails the test and gives 0. So does a count already at or past the
    // total.
    if (!(rateK > 0) || receivedBytes >= totalBytes)
        return 0;
    // The bytes left are divided by 1024 and then by the rate. For example, 2,048,000 bytes left
    // at 1000 gives 2 s.
    return qint64(std::trunc(double(totalBytes - receivedBytes) / 1024.0 / rateK));
}
