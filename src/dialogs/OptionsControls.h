#pragma once

#include <QString>

// What the Options dialog's controls hold, as plain values, so its logic runs without widgets.
// The defaults are the dialog's design state.
struct OptionsControls
{
    bool ChkRunInTaskWhenMini = true;
    bool ChkPlayNewReportSound = true;
    bool ChkDisplayPopUp = true;
    bool ChkDownloadPDF = true;
    bool OptRunInTaskWhenStartUp = false;
    bool OptFullScreenMode = true;
    bool OptViewAsHTML = true;
    bool OptViewAsPDF = false;
    QString delaytimelabel;
    int Slider1 = 0;
    // The chosen interval in seconds, as decimal text; OK stores exactly this text.
    QString TxtReportCheckDelay;
    QString TxtDownloadPath;

    bool operator==(const OptionsControls &other) const
    {
        return ChkRunInTaskWhenMini == other.ChkRunInTaskWhenMini
            && ChkPlayNewReportSound == other.ChkPlayNewReportSound
            && ChkDisplayPopUp == other.ChkDisplayPopUp && ChkDownloadPDF == other.ChkDownloadPDF
            && OptRunInTaskWhenStartUp == other.OptRunInTaskWhenStartUp
            && OptFullScreenMode == other.OptFullScreenMode && OptViewAsHTML == other.OptViewAsHTML
            && OptViewAsPDF == other.OptViewAsPDF && delaytimelabel == other.delaytimelabel
            && Slider1 == other.Slider1 && TxtReportCheckDelay == other.TxtReportCheckDelay
            && TxtDownloadPath == other.TxtDownloadPath;
    }
};
