#pragma once

#include <QString>

// The download window's figures and their text forms, from the transfer's counts and times.
namespace DownloadTexts {

// "512 Bytes", "1.50 KB", "5.00 MB" (thousands separated by commas). Exactly 1024 bytes show
// as "1.00 KB"; up to 1048576 bytes stay in KB.
QString File_ByteConversion(qint64 NumberOfBytes);

// Whole seconds as "HH:MM:SS"; from a day on the hours keep counting ("24:00:00", "100:00:05").
QString ConvertTime(qint64 TheTime);

// Thousands of bytes per second, rounded to two decimals, from the bytes received and the
// seconds since the request went out; 0 when no measurable time has passed.
double rateK(qint64 receivedBytes, double secondsSinceRequest);

// The rate as the speed label shows it: two decimals, no digit before the point below 1.
QString speedText(double rateK);

// The share received, in whole percent rounded to the nearest; 0 while the total is unknown.
int percentDone(qint64 receivedBytes, qint64 totalBytes);

// Whole seconds left at the given rate; 0 when the rate is 0.
qint64 remainingSeconds(qint64 totalBytes, qint64 receivedBytes, double rateK);

} // namespace DownloadTexts
