#pragma once

#include <QUrl>

// The URL the browser loads for an address: an absolute URL as it stands, or a local file's full
// path whose separators may be "/" or "\". A one-letter scheme is a drive letter: the address is
// then a local path as well.
QUrl browserUrl(const QString &address);
