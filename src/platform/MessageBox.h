#pragma once

#include <QString>

// A modal message box. The call returns when the user has answered; timers keep firing meanwhile.
class MessageBox
{
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { None, Information, Warning, Critical, Question };
    // Answer codes as the program has always used them.
    enum Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

    virtual ~MessageBox() = default;
    // An empty title shows the program's name.
    virtual int show(const QString &text, const QString &title, Buttons buttons = Buttons::Ok,
                     Icon icon = Icon::None) = 0;
};
