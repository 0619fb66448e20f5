#pragma once

#include "shell/MainFormView.h"

class ErrorTrap;
class MessageBox;

// What a request to close the main window does.
class MainFormUnload
{
public:
    enum class Action { Close, AskExit, Minimise };

    static Action decide(const MainFormFlags &flags, bool minimised);

    MainFormUnload(MainFormFlags &flags, MessageBox &messages, ErrorTrap &trap, MainFormView &view);

    // True when the window may close. Ending the program at once happens through the view.
    bool run();

private:
    MainFormFlags &m_flags;
    MessageBox &m_messages;
    ErrorTrap &m_trap;
    MainFormView &m_view;
};
