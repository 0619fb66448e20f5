/*
 * Applies the option-button rule and compares preferences using only the table's rows, so
 * NextCheckTime and NewVersionUpgrade never take part.
 */
#include "shell/OptionsTable.h"

void applyOptionButtonRule(Preferences &choices)
{
    for (const OptionRow &row : OptionsTable) {
        const auto *flag = std::get_if<bool Preferences::*>(&row.field);
        // With MinimizeOnStartUp and FullScreenOnStartUp both set, MinimizeOnStartUp is cleared.
        if (flag && row.yieldsTo && choices.**flag && choices.*row.yieldsTo)
            choices.**flag = false;
    }
}

bool sameOptions(const Preferences &first, const Preferences &second)
{
    for (const OptionRow &row : OptionsTable) {
        const bool same
            = std::visit([&](auto field) { return first.*field == second.*field; }, row.field);
        if (!same)
            return false;
    }
    return true;
}
