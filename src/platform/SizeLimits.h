#pragma once

#include <QtGlobal>

// The most one download or one file read takes in unless its caller names another limit. The
// catalogue files, the largest the program reads, run to a few MiB for a long archive; the limit
// leaves them room to grow and stops an endless answer or a device long before memory or the
// disk runs short.
inline constexpr qint64 catalogueSizeLimit = 32 * 1024 * 1024;

// The largest installer the update downloader accepts. An installer is far larger than any
// catalogue file; the limit still stops an endless answer long before the disk runs short.
inline constexpr qint64 installerSizeLimit = qint64(1024) * 1024 * 1024;

// The version file holds one signed line; anything near this size is not one.
inline constexpr qint64 versionFileSizeLimit = 64 * 1024;
