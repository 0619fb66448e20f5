#pragma once

#include <QString>

class DownloadWindowView;

// The download window's figures from the transfer's counts: the received and total sizes and
// the bar on the fast tick, the elapsed and remaining time and the rate once a second. A text is
// worked out only when its count has changed, and a setter of the window is called only when
// what it shows changes, so that a tick with nothing new costs a few comparisons.
class DownloadProgress
{
public:
    explicit DownloadProgress(DownloadWindowView &view);

    // The sizes and the bar; nothing while no byte has arrived, "Unknown" size and an unchanged
    // bar while the total is not known.
    void showCounts(qint64 receivedBytes, qint64 totalBytes);
    // One more second of a running transfer (the counts and the rate all above 0): the elapsed
    // time, the time left and the rate.
    void showTimes(qint64 receivedBytes, qint64 totalBytes, double rateK);
    // The transfer is over: the rate shows "0", the elapsed time stays as reached.
    void showStopped();
    // Draws the bar for `percent`; 0 empties it.
    void UpdateProgress(int percent);

private:
    void show(QString &shown, const QString &text,
              void (DownloadWindowView::*setter)(const QString &));

    DownloadWindowView &m_view;
    qint64 m_elapsedSeconds = 0;
    // The counts the last showCounts() saw.
    qint64 m_countedReceived = -1;
    qint64 m_countedTotal = -1;
    int m_shownPercent = -1;
    QString m_shownReceived, m_shownSize, m_shownSpeed, m_shownRemaining, m_shownElapsed;
};
