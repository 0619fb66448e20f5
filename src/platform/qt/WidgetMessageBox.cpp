#include "platform/qt/WidgetMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

QMessageBox::Icon iconOf(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Icon::Information:
        return QMessageBox::Information;
    case MessageBox::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBox::Icon::Critical:
        return QMessageBox::Critical;
    case MessageBox::Icon::Question:
        return QMessageBox::Question;
    case MessageBox::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(MessageBox::Buttons buttons)
{
    switch (buttons) {
    case MessageBox::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageBox::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageBox::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageBox::Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

int answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return MessageBox::Ok;
    case QMessageBox::Yes:
        return MessageBox::Yes;
    case QMessageBox::No:
        return MessageBox::No;
    default:
        return MessageBox::Cancel;
    }
}

} // namespace

int WidgetMessageBox::show(const QString &text, const QString &title, Buttons buttons, Icon icon)
{
    // The box shows over the window the user is dealing with, a modal one first (such as the
    // update's download window, which may not have the focus), and goes with it should that
    // close while the box is open.
    QWidget *over = QApplication::activeModalWidget();
    if (!over)
        over = QApplication::activeWindow();
    QPointer<QMessageBox> box
        = new QMessageBox(iconOf(icon), title.isEmpty() ? QStringLiteral("Orvane") : title, text,
                          buttonsOf(buttons), over);
    const int answer = box->exec();
    delete box;
    return answerOf(answer);
}
