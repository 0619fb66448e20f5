#pragma once

#include "platform/MessageBox.h"

#include <QList>
#include <QString>

#include <functional>

// Records every message and answers from a script (OK, or the first button, when it runs out).
class FakeMessageBox : public MessageBox
{
public:
    struct Shown
    {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon = Icon::None;
    };

    int show(const QString &text, const QString &title, Buttons buttons, Icon icon) override
    {
        shown.append({text, title, buttons, icon});
        if (onShow)
            onShow();
        if (!answers.isEmpty())
            return answers.takeFirst();
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Yes : Ok;
    }

    QList<Shown> shown;
    QList<int> answers;
    // Runs while the box is "open", as other handlers may.
    std::function<void()> onShow;
};
