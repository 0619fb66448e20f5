#pragma once

#include <QString>

// What the download logic asks of the download window. The logic calls a setter only when the
// value shown changes, so the window repaints nothing needlessly.
class DownloadWindowView
{
public:
    virtual ~DownloadWindowView() = default;
    // Hides the bar and shows `text` in its place.
    virtual void showStatusText(const QString &text) = 0;
    virtual void showProgressBar() = 0;
    virtual void setPercent(int percent) = 0;
    virtual void setSpeedText(const QString &text) = 0;
    virtual void setReceivedText(const QString &text) = 0;
    virtual void setSizeText(const QString &text) = 0;
    virtual void setRemainingText(const QString &text) = 0;
    virtual void setElapsedText(const QString &text) = 0;
    virtual void closeWindow() = 0;
};
