#pragma once

#include "shell/Rgb.h"

#include <QString>

// The two-line status strip at the bottom of the main window.
class StatusView
{
public:
    virtual ~StatusView() = default;
    virtual void setStatusText(const QString &text) = 0;
    virtual void setStatusColour(const Rgb &colour) = 0;
    virtual void setProgressVisible(bool visible) = 0;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void setProgressValue(int value) = 0;
    virtual void setConnectionLine(const QString &text, const Rgb &colour) = 0;
};
