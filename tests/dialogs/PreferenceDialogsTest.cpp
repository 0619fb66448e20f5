/*
 * Drives the real Options and About windows that PreferenceDialogs opens, over the same fakes as
 * the logic tests plus a fake folder picker. Windows are found by object name among the visible
 * top-level widgets, and their controls by object name too. Clicks and key presses come through
 * QTest, and hover through Enter events sent with QApplication::sendEvent. Tests flush deferred
 * deletes to tell a window that OK merely hid from one that Cancel or a click destroyed.
 */
#include "dialogs/ui/PreferenceDialogs.h"

#include "FakeFolderPicker.h"
#include "OptionsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Finds a control by object name and records a test failure naming it when it is absent, returning
// whatever findChild gave.
template<typename Control> Control *child(QWidget *window, const char *name)
{
    Control *found = window->findChild<Control *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Delivers pending deleteLater events now, so a QPointer to a closed window reads null once the
// window is really gone.
void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct DialogsFixture : OptionsFixture
{
    // Only visible windows count, so a hidden Options window left over from an earlier OK is not
    // returned until it is shown again.
    QWidget *topLevel(const char *name)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String(name) && window->isVisible())
                return window;
        }
        return nullptr;
    }

    QWidget *openOptions()
    {
        dialogs.showOptions();
        return topLevel("OptionsForm");
    }

    void click(QWidget *window, const char *button)
    {
        QTest::mouseClick(child<QAbstractButton>(window, button), Qt::LeftButton);
    }

    // Runs before the members are destroyed, so every window is closed and deleted while the fakes
    // and state it was built over still exist.
    ~DialogsFixture()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
        processDeferredDeletes();
    }

    FakeFolderPicker picker;
    PreferenceDialogs dialogs { state.preferences,
                                state.account,
                                state.applicationFolder,
                                state.SystemFolder,
                                { fake.settings, fake.files, loginStart, fake.messages,
                                  fake.specialFolders, fake.clock, picker, trap },
                                nullptr };
};

TEST(OptionsForm, OpensWithTheStoredPreferences)
{
    DialogsFixture f;
    // 600 seconds is slider step 3, so the opened form must show the caption and position for it.
    f.state.preferences.DelayTime = 600;
    QWidget *form = f.openOptions();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Orvane Options"));
    EXPECT_GE(form->width(), 575);
    EXPECT_GE(form->height(), 482);
    EXPECT_FALSE(child<QCheckBox>(form, "ChkRunInTaskWhenMini")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(form, "ChkDisplayPopUp")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(form, "OptFullScreenMode")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(form, "OptRunInTaskWhenStartUp")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(form, "OptViewAsPDF")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(form, "OptViewAsHTML")->isChecked());
    EXPECT_EQ(child<QLabel>(form, "delaytimelabel")->text(), QStringLiteral("10 minutes."));
    EXPECT_EQ(child<QSlider>(form, "Slider1")->value(), 3);
    // The interval box exists but stays hidden; the slider is the visible way to set the interval.
    EXPECT_FALSE(child<QLineEdit>(form, "TxtReportCheckDelay")->isVisible());
    EXPECT_EQ(child<QLineEdit>(form, "TxtDownloadPath")->text(), QStringLiteral("/srv/reports"));
    EXPECT_EQ(child<QLabel>(form, "DescriptionTextBox")->text(),
              QStringLiteral("Description of various preferences "));
}

TEST(OptionsForm, HoverDescriptions)
{
    // Each row pairs a control's object name with the text the description label must show when
    // the pointer enters it.
    const struct
    {
        const char *control;
        const char *text;
    } rows[] = {
        { "CheckDelayText",
          "You may specify the delay time in which Orvane would check the Maravel server for new "
          "market forecasts here." },
        { "ChkDownloadPDF",
          "If this option is enabled, Orvane will automatically download PDFs to your designated "
          "download path." },
        { "ChkDisplayPopUp",
          "If this option is enabled, Orvane will display a neat popup from the taskbar to notify "
          "you of new reports." },
        { "OptFullScreenMode",
          "Selecting this would allow the program to automatically maximise to full screen mode "
          "when it is executed." },
        { "BrowseCMD",
          "Browse through your hard drive and select your ideal directory to store your market "
          "forecasts." },
        { "ChkRunInTaskWhenMini",
          "This option allows Orvane to be minimized into the tasktray. If unchecked, it will "
          "minimise to taskbar instead." },
        { "CmdCancel", "Cancels your current changes and returns to Orvane main." },
        { "ChkPlayNewReportSound",
          "If this option is enabled, Orvane will play a sound when new reports are available." },
        { "OptRunInTaskWhenStartUp",
          "Selecting this would allow the program to automatically minimise the application to the "
          "task bar when it is executed." },
        { "ChkStartAtLogin",
          "If this option is enabled, Orvane will start when you log in and wait in the system "
          "tray for new reports." },
        { "OptViewAsHTML",
          "This option changes the type of article you wish to view. The main browser will display "
          "your selected article in HTML format." },
        { "OptViewAsPDF",
          "This option changes the type of article you wish to view. The main browser will display "
          "your selected article in PDF format." },
        { "CMDReset", "Restore Orvane preferences to default settings with this button." },
        { "SaveCommand", "Saves your current choices and closes this window." },
        { "HelpPicture", "This is the help box designed to assist all Orvane users." },
        { "DownloadPDFPathText",
          "This is the path where your PDF files will appear after you downloaded them." },
    };
    DialogsFixture f;
    QWidget *form = f.openOptions();
    ASSERT_NE(form, nullptr);
    QLabel *description = child<QLabel>(form, "DescriptionTextBox");
    // Rows are sent in order, so each row also checks that entering a control replaces the
    // previous text.
    for (const auto &row : rows) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(child<QWidget>(form, row.control), &enter);
        EXPECT_EQ(description->text(), QLatin1String(row.text)) << row.control;
    }
    // Controls without a description leave the last one shown.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(child<QWidget>(form, "Slider1"), &enter);
    // std::end(rows)[-1] picks the last row, whose description was shown just before the slider.
    EXPECT_EQ(description->text(), QLatin1String(std::end(rows)[-1].text));
}

// The box shows what the desktop will do at login, and OK has it do what the box says.
TEST(OptionsForm, TheLoginBoxShowsAndSetsTheLoginStart)
{
    DialogsFixture f;
    // The desktop reports the login start as on, so the box must open ticked.
    f.loginStart.on = true;
    QWidget *form = f.openOptions();
    ASSERT_NE(form, nullptr);
    auto *box = child<QCheckBox>(form, "ChkStartAtLogin");
    EXPECT_EQ(box->text(), QStringLiteral("Start Orvane when I log in"));
    EXPECT_TRUE(box->isChecked());
    // Unticking alone changes nothing; only the OK click below passes the choice to the login
    // start.
    box->setChecked(false);
    f.click(form, "SaveCommand");
    EXPECT_FALSE(f.loginStart.on);
    EXPECT_FALSE(form->isVisible());
}

TEST(OptionsForm, SliderOkHidesAndTheNextOpeningShowsItAsLeft)
{
    DialogsFixture f;
    QPointer<QWidget> form = f.openOptions();
    ASSERT_NE(form, nullptr);
    // setValue fires the slider's change handling, which fills the caption and the hidden interval
    // box in seconds.
    child<QSlider>(form, "Slider1")->setValue(2);
    EXPECT_EQ(child<QLabel>(form, "delaytimelabel")->text(), QStringLiteral("5 minutes."));
    EXPECT_EQ(child<QLineEdit>(form, "TxtReportCheckDelay")->text(), QStringLiteral("300"));
    QEvent enter(QEvent::Enter);
    // Hovering over OK first sets its description, used below to show the form was not rebuilt.
    QApplication::sendEvent(child<QWidget>(form, "SaveCommand"), &enter);
    f.click(form, "SaveCommand");

    EXPECT_FALSE(form->isVisible());
    processDeferredDeletes();
    // OK hid the form without deleting it: after deletes are flushed, the QPointer still holds it.
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(f.stored("DelayTime"), QStringLiteral("300"));
    EXPECT_EQ(f.state.preferences.DelayTime, 300);

    // The program changes its preferences; the hidden dialog is not loaded again.
    f.state.preferences.DelayTime = 60;
    // The same widget comes back, still showing the old caption and description, so opening a
    // hidden form does not reload it from the changed preferences.
    EXPECT_EQ(f.openOptions(), form.data());
    EXPECT_EQ(child<QLabel>(form, "delaytimelabel")->text(), QStringLiteral("5 minutes."));
    EXPECT_EQ(child<QLabel>(form, "DescriptionTextBox")->text(),
              QStringLiteral("Saves your current choices and closes this window."));
}

TEST(OptionsForm, AFailedOkLeavesTheDialogOpen)
{
    DialogsFixture f;
    QWidget *form = f.openOptions();
    ASSERT_NE(form, nullptr);
    child<QLineEdit>(form, "TxtDownloadPath")->setText(QStringLiteral("/nowhere/reports"));
    f.click(form, "SaveCommand");
    // The form stays up after a failed save, unlike after a successful OK.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("OptionsSaveCommand"));
}

TEST(OptionsForm, ResetThenCancelKeepsTheDefaultsInMemoryAndLoadsAnewNextTime)
{
    DialogsFixture f;
    QPointer<QWidget> form = f.openOptions();
    ASSERT_NE(form, nullptr);
    // Reset fills the controls with defaults and puts them in memory, without writing the store.
    f.click(form, "CMDReset");
    EXPECT_TRUE(child<QRadioButton>(form, "OptViewAsHTML")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(form, "OptViewAsPDF")->isChecked());
    EXPECT_EQ(child<QLabel>(form, "delaytimelabel")->text(), QStringLiteral("60 seconds."));
    EXPECT_EQ(child<QLineEdit>(form, "TxtDownloadPath")->text(), f.articlesFolder);
    // Cancel destroys the form, unlike OK, which only hides it.
    f.click(form, "CmdCancel");
    processDeferredDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(f.fake.settings.writes.isEmpty());
    EXPECT_EQ(f.state.preferences.DelayTime, 60);

    // With the old form gone, the next opening builds a new one from the current preferences; 900
    // seconds is step 4.
    f.state.preferences.DelayTime = 900;
    QWidget *again = f.openOptions();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(child<QLabel>(again, "delaytimelabel")->text(), QStringLiteral("15 minutes."));
}

TEST(OptionsForm, EscapeClosesOnlyFromTheFirstOption)
{
    DialogsFixture f;
    QWidget *form = f.openOptions();
    ASSERT_NE(form, nullptr);
    QWidget *pdf = child<QWidget>(form, "OptViewAsPDF");
    // Focus decides which control receives the key press; Escape with focus on OptViewAsPDF leaves
    // the form open.
    pdf->setFocus();
    QTest::keyClick(pdf, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    QWidget *html = child<QWidget>(form, "OptViewAsHTML");
    html->setFocus();
    QTest::keyClick(html, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST(OptionsForm, BrowsePutsThePickedFolderOrNothingInTheBox)
{
    DialogsFixture f;
    QWidget *form = f.openOptions();
    ASSERT_NE(form, nullptr);
    f.picker.answer = QStringLiteral("/srv/picked");
    f.click(form, "BrowseCMD");
    EXPECT_EQ(child<QLineEdit>(form, "TxtDownloadPath")->text(), QStringLiteral("/srv/picked"));
    // With an empty answer, Browse still replaces the box, leaving it empty.
    f.picker.answer.clear();
    f.click(form, "BrowseCMD");
    EXPECT_EQ(child<QLineEdit>(form, "TxtDownloadPath")->text(), QString());
    // The picker is called once per click, each time with the same title.
    EXPECT_EQ(f.picker.titles, QStringList({ "Browse For Folder", "Browse For Folder" }));

    // An empty box at OK stores the documents-folder default, as in the logic tests.
    f.click(form, "SaveCommand");
    EXPECT_EQ(f.stored("PDFDownloadPath"), f.articlesFolder);
}

TEST(About, ShowsTheStoredAccountOrItsOwnDefaults)
{
    // Each case says whether the account is in the store before About opens, and which name and
    // email lines About must show.
    const struct
    {
        bool stored;
        const char *nameLine;
        const char *emailLine;
    } cases[] = {
        { false, "Unregistered Person", "" },
        { true, "Jane Doe", "jane.doe@example.com" },
    };
    for (const auto &c : cases) {
        DialogsFixture f;
        if (c.stored) {
            const QString section = QStringLiteral("User Settings");
            // Written straight into the fake store's User Settings section, which About reads when
            // it opens.
            f.fake.settings.write(section, QStringLiteral("First Name"), QStringLiteral("Jane"));
            f.fake.settings.write(section, QStringLiteral("Last Name"), QStringLiteral("Doe"));
            f.fake.settings.write(section, QStringLiteral("Email Address"),
                                  QStringLiteral("jane.doe@example.com"));
        }
        f.dialogs.showAbout();
        QWidget *about = f.topLevel("About");
        ASSERT_NE(about, nullptr);
        EXPECT_TRUE(about->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(about->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_EQ(about->size(), QSize(504, 275));
        EXPECT_EQ(child<QLabel>(about, "txtlicensedto")->text(), QLatin1String(c.nameLine));
        EXPECT_EQ(child<QLabel>(about, "txtlicensedemailto")->text(), QLatin1String(c.emailLine));
        EXPECT_EQ(child<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version: 1.10.1001"));
        // About also fills the shared account, so its first and last names joined with a space
        // give the name line, defaults included.
        EXPECT_EQ(f.state.account.FirstName + QLatin1Char(' ') + f.state.account.LastName,
                  QLatin1String(c.nameLine));
    }
}

TEST(About, ASecondOpeningBringsItForwardAndAClickClosesIt)
{
    DialogsFixture f;
    f.dialogs.showAbout();
    QPointer<QWidget> about = f.topLevel("About");
    ASSERT_NE(about, nullptr);
    // A second showAbout must not open another window, so the visible About windows are counted.
    f.dialogs.showAbout();
    int shown = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        shown += window->objectName() == QLatin1String("About") && window->isVisible();
    EXPECT_EQ(shown, 1);

    QTest::mouseClick(about, Qt::LeftButton);
    processDeferredDeletes();
    EXPECT_TRUE(about.isNull());
}

} // namespace
