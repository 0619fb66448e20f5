#pragma once

#include <QApplication>
#include <QLabel>
#include <QWidget>

// The text of the new-report popup on the screen, which a click brings the window back with;
// none when no popup shows.
inline QLabel *shownAlertText()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            if (auto *label = widget->findChild<QLabel *>(QStringLiteral("MessageLabel")))
                return label;
    }
    return nullptr;
}
