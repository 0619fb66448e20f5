/*
 * Checks OptionsLogic without widgets. load copies the preferences and the desktop's login start
 * into OptionsControls, and sliderChanged maps a slider position to a caption and an interval.
 * save writes each choice to the store in a fixed order, makes the download folder, applies the
 * login start and reads the preferences back. reset puts defaults into memory and into the
 * controls without writing the store. Failures in save or reset are reported to the error window
 * with a routine name and a number.
 */
#include "OptionsFixture.h"
#include "dialogs/DelaySteps.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsLogic, LoadShowsTheStoredPreferences)
{
    OptionsFixture f;
    OptionsControls c;
    // These values are not ones load would write, so they show whether load leaves the caption and
    // slider alone.
    c.delaytimelabel = QStringLiteral("design");
    c.Slider1 = 3;
    f.logic.load(c);

    EXPECT_FALSE(c.choices.RunInTaskbarMinimized);
    EXPECT_TRUE(c.choices.PlayNewReportSound);
    EXPECT_FALSE(c.choices.DisplayNewReportPopUp);
    EXPECT_TRUE(c.choices.AutomaticDownloadPDF);
    // Both start options false: neither is selected. Both view options true: the later wins.
    EXPECT_FALSE(c.choices.MinimizeOnStartUp);
    EXPECT_FALSE(c.choices.FullScreenOnStartUp);
    EXPECT_FALSE(c.choices.ViewAsHTML);
    EXPECT_TRUE(c.choices.ViewAsPDF);
    EXPECT_EQ(c.choices.DelayTime, 45);
    EXPECT_EQ(c.choices.PDFDownloadPath, QStringLiteral("/srv/reports"));
    // 45 seconds is none of the steps: caption and slider stay as they were.
    EXPECT_EQ(c.delaytimelabel, QStringLiteral("design"));
    EXPECT_EQ(c.Slider1, 3);
    EXPECT_EQ(f.errorWindow.opened, 0);
}

TEST(OptionsLogic, LoadMovesTheSliderToAStoredStep)
{
    OptionsFixture f;
    // 1800 seconds is step 5, so load must set both the caption and the slider.
    f.state.preferences.DelayTime = 1800;
    f.state.preferences.MinimizeOnStartUp = true;
    // One start option and one view option are on, so each radio pair follows its own flag.
    f.state.preferences.ViewAsPDF = false;
    OptionsControls c;
    f.logic.load(c);
    EXPECT_EQ(c.delaytimelabel, QStringLiteral("30 minutes."));
    EXPECT_EQ(c.Slider1, 5);
    EXPECT_TRUE(c.choices.MinimizeOnStartUp);
    EXPECT_FALSE(c.choices.FullScreenOnStartUp);
    EXPECT_TRUE(c.choices.ViewAsHTML);
    EXPECT_FALSE(c.choices.ViewAsPDF);
}

TEST(OptionsLogic, SliderStepsAndPositionsBeyondThem)
{
    // Each row is a slider position with the caption and seconds that sliderChanged must give;
    // positions run from 0 to 7.
    const struct
    {
        int position;
        const char *caption;
        int seconds;
    } steps[] = {
        { 0, "60 seconds.", 60 },   { 1, "2 minutes.", 120 },   { 2, "5 minutes.", 300 },
        { 3, "10 minutes.", 600 },  { 4, "15 minutes.", 900 },  { 5, "30 minutes.", 1800 },
        { 6, "45 minutes.", 2700 }, { 7, "60 minutes.", 3600 },
    };
    for (const auto &step : steps) {
        OptionsControls c;
        OptionsLogic::sliderChanged(step.position, c);
        EXPECT_EQ(c.delaytimelabel, QLatin1String(step.caption)) << step.position;
        EXPECT_EQ(c.choices.DelayTime, step.seconds) << step.position;
        EXPECT_EQ(c.Slider1, step.position);
    }
    // Positions just outside 0..7 must change nothing, not even the interval, so the whole
    // controls struct is compared with a copy.
    for (int outside : { -1, 8 }) {
        OptionsControls c;
        c.choices.DelayTime = 45;
        const OptionsControls before = c;
        OptionsLogic::sliderChanged(outside, c);
        EXPECT_EQ(c, before) << outside;
    }
}

TEST(OptionsLogic, OkWritesEveryKeyInOrderInItsForm)
{
    OptionsFixture f;
    OptionsControls c;
    f.logic.load(c);
    // Position 2 gives 300 seconds, the value expected in the store below.
    OptionsLogic::sliderChanged(2, c);
    ASSERT_TRUE(f.logic.save(c));

    // The fake store records each key as it is written, so this also pins the order: exactly these
    // ten keys, with PDFDownloadPath last and neither NextCheckTime nor NewVersionUpgrade among
    // them.
    EXPECT_EQ(f.fake.settings.writes,
              QStringList({ "Options/RunInTaskbarMinimized", "Options/MinimizeOnStartUp",
                            "Options/FullScreenOnStartUp", "Options/ViewAsPDF",
                            "Options/ViewAsHTML", "Options/DelayTime", "Options/PlayNewReportSound",
                            "Options/DisplayNewReportPopUp", "Options/AutomaticDownloadPDF",
                            "Options/PDFDownloadPath" }));
    // Booleans are stored in two forms: the four check-box flags as 0 or 1, and the start and view
    // radio flags as False or True.
    EXPECT_EQ(f.stored("RunInTaskbarMinimized"), QStringLiteral("0"));
    EXPECT_EQ(f.stored("MinimizeOnStartUp"), QStringLiteral("False"));
    EXPECT_EQ(f.stored("FullScreenOnStartUp"), QStringLiteral("False"));
    EXPECT_EQ(f.stored("ViewAsPDF"), QStringLiteral("True"));
    EXPECT_EQ(f.stored("ViewAsHTML"), QStringLiteral("False"));
    EXPECT_EQ(f.stored("DelayTime"), QStringLiteral("300"));
    EXPECT_EQ(f.stored("PlayNewReportSound"), QStringLiteral("1"));
    EXPECT_EQ(f.stored("DisplayNewReportPopUp"), QStringLiteral("0"));
    EXPECT_EQ(f.stored("AutomaticDownloadPDF"), QStringLiteral("1"));
    EXPECT_EQ(f.stored("PDFDownloadPath"), QStringLiteral("/srv/reports"));
    // A failing sync makes save fail, as a later test shows.
    EXPECT_GE(f.fake.settings.syncs, 1);

    // The preferences are read back from the store, and the next check counts from now.
    const Preferences &p = f.state.preferences;
    EXPECT_FALSE(p.ViewAsHTML);
    EXPECT_TRUE(p.ViewAsPDF);
    EXPECT_EQ(p.DelayTime, 300);
    EXPECT_EQ(p.PDFDownloadPath, QStringLiteral("/srv/reports"));
    // NewVersionUpgrade is not among the written keys, yet it stays true after the read-back.
    EXPECT_TRUE(p.NewVersionUpgrade);
    EXPECT_EQ(p.NextCheckTime, QStringLiteral("20261213093500"));
    // Every OK makes sure the documents-folder default exists.
    EXPECT_TRUE(f.fake.files.folders.contains(f.articlesFolder));
    EXPECT_EQ(f.errorWindow.opened, 0);
}

TEST(OptionsLogic, AnUnmovedSliderStoresTheIntervalAsItWas)
{
    OptionsFixture f;
    OptionsControls c;
    f.logic.load(c);
    // Saving straight after load writes the loaded 45 seconds, even though 45 is not a slider
    // step.
    ASSERT_TRUE(f.logic.save(c));
    EXPECT_EQ(f.stored("DelayTime"), QStringLiteral("45"));
    // This is 45 seconds on from the same fake-clock moment that gave the 300-second result in the
    // test above.
    EXPECT_EQ(f.state.preferences.NextCheckTime, QStringLiteral("20261213093045"));
}

TEST(OptionsLogic, DownloadFolders)
{
    // Each case types a download path and gives whether save succeeds, what lands in the store,
    // and which folder must then exist.
    const struct
    {
        const char *name;
        const char *typed;
        bool saved;
        const char *storedPath;
        const char *madeFolder;
    } cases[] = {
        { "EmptyBoxStoresTheDocumentsDefault", "", true, "/home/ada/Documents/Maravel Articles",
          "/home/ada/Documents/Maravel Articles" },
        { "ExistingFolderIsKept", "/srv", true, "/srv", "/srv" },
        { "NewFolderUnderAnExistingOneIsMade", "/srv/new", true, "/srv/new", "/srv/new" },
        { "BackslashesSeparateFolders", "/srv\\new\\", true, "/srv\\new\\", "/srv/new" },
        { "FolderWithAMissingParentFails", "/nowhere/reports", false, "<absent>", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OptionsFixture f;
        OptionsControls controls;
        f.logic.load(controls);
        // The typed path replaces the loaded /srv/reports; the rest of the controls stay as
        // loaded.
        controls.choices.PDFDownloadPath = QString::fromLatin1(c.typed);
        EXPECT_EQ(f.logic.save(controls), c.saved);
        // The path is stored as typed, backslashes included, while the folder made on disk uses
        // forward slashes, as the backslash case shows.
        EXPECT_EQ(f.stored("PDFDownloadPath"), QLatin1String(c.storedPath));
        if (c.saved) {
            EXPECT_EQ(f.state.preferences.PDFDownloadPath, QLatin1String(c.storedPath));
            EXPECT_TRUE(f.fake.files.folders.contains(QLatin1String(c.madeFolder)));
            EXPECT_EQ(f.errorWindow.opened, 0);
        } else {
            EXPECT_EQ(f.errorWindow.opened, 1);
            EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("OptionsSaveCommand"));
            EXPECT_EQ(f.state.lastError.LastErrorNumber, 76);
            EXPECT_FALSE(f.fake.files.folders.contains(QStringLiteral("/nowhere/reports")));
            // The keys before the download folder stay written; memory is not reloaded.
            EXPECT_EQ(f.stored("AutomaticDownloadPDF"), QStringLiteral("1"));
            EXPECT_EQ(f.state.preferences.PDFDownloadPath, QStringLiteral("/srv/reports"));
            // NextCheckTime keeps the fixture's value, so a failed save does not reschedule the
            // next check.
            EXPECT_EQ(f.state.preferences.NextCheckTime, QStringLiteral("20261213093100"));
        }
    }
}

TEST(OptionsLogic, AStoreThatCannotBeWrittenIsReported)
{
    OptionsFixture f;
    // Every key write succeeds but the sync fails, so save must report the failure rather than
    // return true.
    f.fake.settings.failSync = true;
    OptionsControls c;
    f.logic.load(c);
    EXPECT_FALSE(f.logic.save(c));
    EXPECT_EQ(f.errorWindow.opened, 1);
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("OptionsSaveCommand"));
}

TEST(OptionsLogic, ResetPutsTheDefaultsInMemoryOnly)
{
    OptionsFixture f;
    OptionsControls c;
    f.logic.load(c);
    f.logic.reset(c);

    const Preferences &p = f.state.preferences;
    EXPECT_TRUE(p.RunInTaskbarMinimized);
    EXPECT_FALSE(p.MinimizeOnStartUp);
    EXPECT_TRUE(p.FullScreenOnStartUp);
    EXPECT_FALSE(p.ViewAsPDF);
    EXPECT_TRUE(p.ViewAsHTML);
    EXPECT_EQ(p.DelayTime, 60);
    EXPECT_EQ(p.PDFDownloadPath, f.articlesFolder);
    EXPECT_TRUE(p.PlayNewReportSound);
    EXPECT_TRUE(p.DisplayNewReportPopUp);
    EXPECT_TRUE(p.AutomaticDownloadPDF);
    EXPECT_TRUE(p.NewVersionUpgrade);
    EXPECT_EQ(p.NextCheckTime, QStringLiteral("20261213093100"));

    // Apart from the interval, caption, slider and path, the reset controls must equal a
    // default-made OptionsControls.
    OptionsControls expected;
    expected.delaytimelabel = QStringLiteral("60 seconds.");
    expected.Slider1 = 0;
    expected.choices.DelayTime = 60;
    expected.choices.PDFDownloadPath = f.articlesFolder;
    EXPECT_EQ(c, expected);
    // Cancel after Reset: nothing reached the store.
    EXPECT_TRUE(f.fake.settings.writes.isEmpty());
}

// A documents folder that cannot be made is reported; the dialog and the program go on.
TEST(OptionsLogic, ResetThatCannotMakeTheDocumentsFolderIsReported)
{
    OptionsFixture f;
    // The documents folder is the only one the fake refuses to make, so the failure comes from
    // reset's default path.
    f.fake.files.failFolders.insert(f.articlesFolder);
    OptionsControls c;
    f.logic.load(c);
    f.logic.reset(c);
    EXPECT_EQ(f.errorWindow.opened, 1);
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("CMDReset_Click"));
    EXPECT_EQ(f.state.lastError.LastErrorNumber, 75);
    EXPECT_TRUE(f.fake.settings.writes.isEmpty());
}

// The login start is the desktop's: the box shows it, only OK changes it, and a desktop that
// refuses the change is reported after every other choice has been stored.
TEST(OptionsLogic, TheLoginStartFollowsTheBoxOnOk)
{
    // Both starting states are tried, so a save must switch the login start each way.
    for (const bool wasOn : { false, true }) {
        SCOPED_TRACE(wasOn);
        OptionsFixture f;
        f.loginStart.on = wasOn;
        OptionsControls c;
        f.logic.load(c);
        EXPECT_EQ(c.startAtLogin, wasOn);

        c.startAtLogin = !wasOn;
        ASSERT_TRUE(f.logic.save(c));
        EXPECT_EQ(f.loginStart.on, !wasOn);
    }

    OptionsFixture f;
    f.loginStart.on = true;
    OptionsControls c;
    f.logic.load(c);
    // Reset unticks the box in the controls only; the desktop setting and its change count are
    // untouched.
    f.logic.reset(c);
    EXPECT_FALSE(c.startAtLogin);
    EXPECT_EQ(f.loginStart.changes, 0);

    // c still holds reset's defaults, which is why the stored interval checked below is 60.
    f.loginStart.refuses = true;
    EXPECT_FALSE(f.logic.save(c));
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("OptionsSaveCommand"));
    EXPECT_EQ(f.state.lastError.LastErrorNumber, 75);
    EXPECT_TRUE(f.loginStart.on);
    EXPECT_EQ(f.stored("DelayTime"), QStringLiteral("60"));
    EXPECT_EQ(f.state.preferences.DelayTime, 60);
}

} // namespace
