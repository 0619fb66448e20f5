#pragma once

#include "platform/MessageBox.h"

// Message boxes over the active window of the program.
class WidgetMessageBox : public MessageBox
{
public:
    int show(const QString &text, const QString &title, Buttons buttons, Icon icon) override;
};
