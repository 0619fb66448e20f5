#pragma once

#include "shell/Preferences.h"

#include <QString>

// What the Options dialog's controls hold, as plain values, so its logic runs without widgets.
// The defaults are the dialog's design state.
struct OptionsControls
{
    // The choices the check boxes, option buttons, interval and folder box show, one field per
    // option of the options table.
    Preferences choices = designChoices();
    // The interval slider's position and its step's caption.
    QString delaytimelabel;
    int Slider1 = 0;
    // "Start Orvane when I log in": what the desktop's login start says, not a stored option.
    bool startAtLogin = false;

    static Preferences designChoices()
    {
        Preferences p;
        p.RunInTaskbarMinimized = true;
        p.PlayNewReportSound = true;
        p.DisplayNewReportPopUp = true;
        p.AutomaticDownloadPDF = true;
        p.FullScreenOnStartUp = true;
        p.ViewAsHTML = true;
        return p;
    }

    bool operator==(const OptionsControls &other) const;
};
