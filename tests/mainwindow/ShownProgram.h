#pragma once

#include "RecordingBrowser.h"
#include "ShellFixture.h"
#include "app/ui/ProgramWindows.h"

#include <QAction>
#include <QTest>
#include <QTreeWidget>
#include <memory>

// The whole program shown with a stored account, its component and a catalogue copy of each
// tree in its application folder; `marks` is the read marks file found there, if any.
struct ShownProgram : ShellFixture
{
    static inline const QString folder = QStringLiteral("/opt/orvane");
    static inline const QString program = QStringLiteral("/usr/lib/orvane");

    explicit ShownProgram(const QByteArray &marks = {})
    {
        state.programFolder = program;
        fake.files.files.insert(program + QStringLiteral("/QV3.so"), "library");
        fake.files.files.insert(program + QStringLiteral("/QV3.key"), "key");
        fake.settings.write(QStringLiteral("User Settings"), QStringLiteral("FirstReg"),
                            QStringLiteral("Complete"));
        fake.files.files.insert(folder + QStringLiteral("/TreeViewLast7Days.txt"),
                                "STOCK_ANALYSIS||a.asp,Title A||b.asp,Title B||\r\n"
                                "2004/11/05||a.asp||b.asp||\r\n");
        fake.files.files.insert(folder + QStringLiteral("/TreeViewArchive.txt"),
                                "STOCK_ANALYSIS||a.asp,Title A||\r\n"
                                "2004/10/29||a.asp||\r\n");
        if (!marks.isEmpty())
            fake.files.files.insert(folder + QStringLiteral("/ReadMarks.dmf"), marks);
        windows = std::make_unique<ProgramWindows>(state, fake.bundle, status, trap, accounts,
                                                   browser, new QWidget);
        windows->load();
        state.account = { QStringLiteral("Ada"), QStringLiteral("Lovelace"),
                          QStringLiteral("ada@example.com"), QStringLiteral("s3cret") };
    }

    OrvaneMain &main() { return windows->mainWindow(); }
    QTreeWidget *tree(const char *name) { return main().findChild<QTreeWidget *>(name); }
    QAction *action(const char *name) { return main().findChild<QAction *>(name); }

    // The first load builds both trees from the catalogue copies in the application folder.
    bool treesFilled()
    {
        return QTest::qWaitFor(
            [this] {
                return tree("TViewRecent")->topLevelItemCount() > 1
                    && tree("TViewArchive")->topLevelItemCount() > 0;
            },
            5000);
    }

    RecordingBrowser browser;
    std::unique_ptr<ProgramWindows> windows;
};
