#include "platform/qt/WidgetMessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A box asked for while a modal window is open shows over that window, so that it is placed over
// it rather than wherever the window manager puts a window of its own, even when the modal window
// does not have the focus.
TEST(WidgetMessageBox, ShowsOverTheModalWindowOpen)
{
    QDialog downloadWindow;
    downloadWindow.setModal(true);
    downloadWindow.show();
    QApplication::setActiveWindow(nullptr);

    QPointer<QWidget> parent;
    QTimer::singleShot(0, [&parent] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        parent = box->parentWidget();
        box->accept();
    });
    WidgetMessageBox widgets;
    MessageBox &messages = widgets;
    messages.show(QStringLiteral("Download complete."), QStringLiteral("Download Complete"));
    EXPECT_EQ(parent.data(), &downloadWindow);
}

} // namespace
