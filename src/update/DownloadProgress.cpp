/*
 * Turns the transfer's byte counts and rate into the download window's texts and bar, keeping for
 * each figure the last count seen and the last text shown. showCounts runs on the fast tick and
 * showTimes once a second, and show() calls the view's setter only when a text differs from the
 * one on screen.
 */
#include "update/DownloadProgress.h"

#include "update/DownloadTexts.h"
#include "update/DownloadWindowView.h"

DownloadProgress::DownloadProgress(DownloadWindowView &view)
    : m_view(view)
{
}

void DownloadProgress::showCounts(qint64 receivedBytes, qint64 totalBytes)
{
    if (receivedBytes == 0)
        return;
    // The stored counts start at -1, so the first call with bytes received always shows both the
    // received size and the total, "Unknown" for a total of 0.
    if (receivedBytes != m_countedReceived) {
        m_countedReceived = receivedBytes;
        show(m_shownReceived, DownloadTexts::File_ByteConversion(receivedBytes),
             &DownloadWindowView::setReceivedText);
    }
    if (totalBytes != m_countedTotal) {
        m_countedTotal = totalBytes;
        show(m_shownSize,
             totalBytes == 0 ? QStringLiteral("Unknown")
                             : DownloadTexts::File_ByteConversion(totalBytes),
             &DownloadWindowView::setSizeText);
    }
    if (totalBytes != 0)
        UpdateProgress(DownloadTexts::percentDone(receivedBytes, totalBytes));
}

void DownloadProgress::showTimes(qint64 receivedBytes, qint64 totalBytes, double rateK)
{
    if (totalBytes <= 0 || receivedBytes <= 0 || rateK <= 0)
        return;
    // The elapsed time counts calls, not the clock: three calls during a running transfer show
    // three seconds.
    ++m_elapsedSeconds;
    show(m_shownElapsed, DownloadTexts::ConvertTime(m_elapsedSeconds),
         &DownloadWindowView::setElapsedText);
    show(m_shownRemaining,
         DownloadTexts::ConvertTime(
             DownloadTexts::remainingSeconds(totalBytes, receivedBytes, rateK)),
         &DownloadWindowView::setRemainingText);
    show(m_shownSpeed, DownloadTexts::speedText(rateK), &DownloadWindowView::setSpeedText);
}

void DownloadProgress::showStopped()
{
    show(m_shownSpeed, QStringLiteral("0"), &DownloadWindowView::setSpeedText);
}

void DownloadProgress::UpdateProgress(int percent)
{
    // The stored percent starts at -1, so the first call draws the bar even for 0.
    if (percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    m_view.setPercent(percent);
}

void DownloadProgress::show(QString &shown, const QString &text,
                            void (DownloadWindowView::*setter)(const QString &))
{
    if (shown == text)
        return;
    shown = text;
    (m_view.*setter)(text);
}
