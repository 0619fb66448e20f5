/*
 * Builds a dialog's heading label: a fixed 64-pixel height, side margins and a diagonal blue
 * gradient. The program's name is set in bold above the caller's line, which is HTML-escaped so
 * "<" shows literally.
 */
#include "shell/ui/Banner.h"

Banner::Banner(const char *objectName, const QString &line, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    setFixedHeight(64);
    setContentsMargins(14, 0, 14, 0);
    setStyleSheet(
        QStringLiteral("QLabel { color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                       " stop:0 #0e2a4d, stop:1 #2b6cb0); }"));
    setText(QStringLiteral("<div style='font-size:16pt; font-weight:600'>Orvane</div><div>")
            + line.toHtmlEscaped() + QStringLiteral("</div>"));
}
