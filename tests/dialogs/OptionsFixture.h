/*
 * Starts each Options test from one known set of preferences over the shell fakes, with a fake
 * login start and an OptionsLogic and FolderHelpers built on the same state and fakes, so what one
 * changes the others see.
 */
#pragma once

#include "FakeLoginStart.h"
#include "ShellFixture.h"
#include "dialogs/OptionsLogic.h"
#include "shell/FolderHelpers.h"

// The Options dialog's logic over the shell fakes, with stored preferences to start from.
struct OptionsFixture : ShellFixture
{
    OptionsFixture()
    {
        Preferences &p = state.preferences;
        p.RunInTaskbarMinimized = false;
        p.MinimizeOnStartUp = false;
        p.FullScreenOnStartUp = false;
        p.ViewAsPDF = true;
        p.ViewAsHTML = true;
        p.DelayTime = 45;
        p.PDFDownloadPath = QStringLiteral("/srv/reports");
        p.PlayNewReportSound = true;
        p.DisplayNewReportPopUp = false;
        p.AutomaticDownloadPDF = true;
        p.NewVersionUpgrade = true;
        p.NextCheckTime = QStringLiteral("20261213093100");
        // Only /srv exists, so folders under it can be made while ones under a missing parent
        // fail.
        fake.files.folders.insert(QStringLiteral("/srv"));
    }

    // Reads a key from the fake store's Options section, or <absent> when it was never written.
    QString stored(const char *key) const
    {
        return fake.settings.values.value({ QStringLiteral("Options"), QString::fromLatin1(key) },
                                          QStringLiteral("<absent>"));
    }

    const QString articlesFolder = QStringLiteral("/home/ada/Documents/Maravel Articles");
    FakeLoginStart loginStart;
    FolderHelpers folders { state.SystemFolder,  state.preferences.PDFDownloadPath,
                            fake.files,          fake.messages,
                            fake.specialFolders, trap };
    OptionsLogic logic { state.preferences, state.applicationFolder,
                         fake.settings,     fake.files,
                         folders,           loginStart,
                         fake.clock,        trap };
};
