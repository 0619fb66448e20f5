#pragma once

#include <QLabel>

// The dark blue band with the program's name and a line under it that heads the dialogs.
class Banner : public QLabel
{
    Q_OBJECT

public:
    // `objectName` is the picture's name in its dialog.
    Banner(const char *objectName, const QString &line, QWidget *parent);
};
