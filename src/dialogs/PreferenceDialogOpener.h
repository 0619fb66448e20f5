#pragma once

// Opens the Options dialog and the About box for the running program, without waiting for
// either to close; a window that is already open only comes forward.
class PreferenceDialogOpener
{
public:
    virtual ~PreferenceDialogOpener() = default;

    // The Options dialog: loaded anew after a cancel, as it was left after an OK.
    virtual void showOptions() = 0;
    virtual void showAbout() = 0;
};
