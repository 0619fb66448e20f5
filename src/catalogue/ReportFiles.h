#pragma once

#include <QString>

// The names under which a report's files are asked for and kept.
namespace ReportFiles {

// The report's file name as a page: every ".PDF" becomes ".asp" (case-sensitive).
QString pageFileOf(const QString &fileName);
// The report's file name as a PDF: every ".asp" becomes ".PDF" (case-sensitive).
QString pdfFileOf(const QString &fileName);

// Where a saved PDF goes: "[" + date + "] " + file name in the download folder. The name comes
// from the service's catalogue, so it is made safe first: path separators, control characters
// and the characters file systems refuse become "_", leading and trailing dots and spaces are
// dropped, and the part before the extension is cut so that the whole name fits the file
// system's 255 bytes; the "[" in front keeps it clear of the device names the system reserves.
// Empty when no usable name is left.
QString savedPdfPath(const QString &downloadFolder, const QString &dateText,
                     const QString &fileName);

} // namespace ReportFiles
