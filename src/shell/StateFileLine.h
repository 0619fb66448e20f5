#pragma once

#include <QByteArray>
#include <QString>

// The program's small state files hold one line each: the first line of such a file's content,
// without its line end; empty when there is none.
QString stateFileLine(const QByteArray &content);
