#pragma once

#include <QByteArrayView>
#include <QString>

// The service writes its catalogue in Windows-1252. Decoded here rather than through the
// platform's codecs, which not every Qt build carries.
QString decodeWindows1252(QByteArrayView bytes);
