/*
 * Builds three dialogs over the shell fakes with a sample account and shows each one. For the
 * first, it prints each push button's text, size hints, width and font. It saves a grab of every
 * dialog as a PNG under /tmp and asserts nothing.
 */
#include "ShellFixture.h"
#include "dialogs/ui/BeforeRegister.h"
#include "dialogs/ui/Register.h"
#include "dialogs/ui/UserSettings.h"
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <gtest/gtest.h>
TEST(Shots, Save)
{
    ShellFixture s;
    s.state.account = {"Jane", "Doe", "jane@example.com", "s3cret"};
    BeforeRegister b(s.state.flags.NewAccountRequested, s.trap, [] {}, nullptr);
    // processEvents lets pending layout run before the grab.
    b.show(); for (auto *pb : b.findChildren<QPushButton*>()) printf("%s hint %d min %d width %d font %s %g\n", qPrintable(pb->text()), pb->sizeHint().width(), pb->minimumSizeHint().width(), pb->width(), qPrintable(pb->font().family()), pb->font().pointSizeF()); QApplication::processEvents(); b.grab().save("/tmp/shot_before.png");
    Register r(s.state.account, AccountSaver(s.accounts, s.fake.messages, s.state.account), s.trap, nullptr);
    r.show(); QApplication::processEvents(); r.grab().save("/tmp/shot_register.png");
    UserSettings u(s.state.account, AccountSaver(s.accounts, s.fake.messages, s.state.account), s.trap, [] {}, nullptr);
    u.show(); QApplication::processEvents(); u.grab().save("/tmp/shot_settings.png");
}
