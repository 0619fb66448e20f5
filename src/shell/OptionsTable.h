#pragma once

#include "shell/Preferences.h"
#include "shell/SettingsKeys.h"

#include <array>
#include <variant>

// How the Options dialog stores an option; a first run writes every flag as "True"/"False".
enum class OptionForm {
    // "1" or "0".
    CheckBox,
    // "True" or "False"; the button shares a frame with a partner.
    OptionButton,
    // Decimal text.
    Number,
    // Stored as typed, once the folder has been checked.
    Folder,
};

// One option of the "Options" section: where it is stored, which field of `Preferences` holds
// it, and how the Options dialog shows and stores it.
struct OptionRow
{
    using Field = std::variant<bool Preferences::*, qint32 Preferences::*, QString Preferences::*>;

    const SettingKey *key;
    Field field;
    OptionForm dialogForm;
    // For an option button: the partner it gives way to when both are chosen.
    bool Preferences::*yieldsTo = nullptr;
};

// Every option, in the order the store is written. Reading, writing, the first run's defaults,
// Reset to Default and the Options dialog all go through this table.
inline const std::array<OptionRow, 10> OptionsTable = { {
    { &SettingsKeys::RunInTaskbarMinimized, &Preferences::RunInTaskbarMinimized,
      OptionForm::CheckBox },
    { &SettingsKeys::MinimizeOnStartUp, &Preferences::MinimizeOnStartUp, OptionForm::OptionButton,
      &Preferences::FullScreenOnStartUp },
    { &SettingsKeys::FullScreenOnStartUp, &Preferences::FullScreenOnStartUp,
      OptionForm::OptionButton },
    { &SettingsKeys::ViewAsPDF, &Preferences::ViewAsPDF, OptionForm::OptionButton },
    { &SettingsKeys::ViewAsHTML, &Preferences::ViewAsHTML, OptionForm::OptionButton,
      &Preferences::ViewAsPDF },
    { &SettingsKeys::DelayTime, &Preferences::DelayTime, OptionForm::Number },
    { &SettingsKeys::PDFDownloadPath, &Preferences::PDFDownloadPath, OptionForm::Folder },
    { &SettingsKeys::PlayNewReportSound, &Preferences::PlayNewReportSound, OptionForm::CheckBox },
    { &SettingsKeys::DisplayNewReportPopUp, &Preferences::DisplayNewReportPopUp,
      OptionForm::CheckBox },
    { &SettingsKeys::AutomaticDownloadPDF, &Preferences::AutomaticDownloadPDF,
      OptionForm::CheckBox },
} };

// Of two chosen option buttons in one frame, the one that gives way is cleared, as selecting a
// button clears its partner.
void applyOptionButtonRule(Preferences &choices);
// Whether two sets of preferences hold the same value for every option of the table.
bool sameOptions(const Preferences &first, const Preferences &second);
