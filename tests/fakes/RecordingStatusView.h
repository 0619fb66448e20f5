/*
 * Keeps the last value given to each status-line setter, and every status text in order in
 * `history`.
 */
#pragma once

#include "shell/StatusView.h"

#include <QStringList>

#include <optional>

class RecordingStatusView : public StatusView
{
public:
    void setStatusText(const QString &value) override
    {
        text = value;
        history << value;
    }
    void setStatusColour(const Rgb &value) override { colour = value; }
    void setProgressVisible(bool value) override { progressVisible = value; }
    void setProgressMaximum(int value) override { progressMaximum = value; }
    void setProgressValue(int value) override { progressValue = value; }
    void setConnectionLine(const QString &value, const Rgb &valueColour) override
    {
        connection = value;
        connectionColour = valueColour;
    }

    QString text;
    /* Stays empty until a colour is set, so a test can tell whether any was set;
       `connectionColour` carries no such mark. */
    std::optional<Rgb> colour;
    bool progressVisible = false;
    /* Progress starts hidden, at value 0 out of 100. */
    int progressMaximum = 100;
    int progressValue = 0;
    QString connection;
    Rgb connectionColour;
    QStringList history;
};
