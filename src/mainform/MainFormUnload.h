#pragma once

#include "mainform/MainFormView.h"

struct SharedFlags;
class ErrorTrap;
class MessageBox;

// What the main window does after a request to close it.
enum class CloseDecision {
    // The window stays open (minimised, or laid out again after a refused exit).
    Stay,
    // The user confirmed the exit: the tray icon goes and the program ends at once.
    EndAtOnce,
    // An update is installing: the window and its dialogs close, then the program ends.
    CloseForUpdate,
};

// What a request to close the main window does.
class MainFormUnload
{
public:
    enum class Action { Close, AskExit, Minimise };

    static Action decide(const SharedFlags &flags, bool minimised);

    MainFormUnload(SharedFlags &flags, MessageBox &messages, ErrorTrap &trap, MainFormView &view);

    // Asks when it must, and marks the program as ending when the decision ends it. A failure
    // keeps the window open: the program never ends by accident.
    CloseDecision run();

private:
    SharedFlags &m_flags;
    MessageBox &m_messages;
    ErrorTrap &m_trap;
    MainFormView &m_view;
};
