/*
 * Provides a fixture that wires CatalogueTrees to two MemoryTreeSink recorders, ReportMarks and an
 * in-memory file store, together with example catalogue files and the outlines they must build. A
 * test writes a file with writeRecent or writeArchive, calls the matching read on trees, and
 * compares the sink's outline with the expected text. The outlines indent two spaces per level and
 * end each line with its image key in brackets.
 */
#pragma once

#include "MemoryTreeSink.h"
#include "QtPrinting.h"
#include "ShellFixture.h"
#include "catalogue/CatalogueTrees.h"
#include "catalogue/ReportMarks.h"

#include <QByteArray>

// Both tree builders over fakes, with the catalogue files in memory.
struct TreesFixture : ShellFixture
{
    // Replaces the recent catalogue file in the fake store, so the next ReadIn7DayMenu reads this
    // content; the path is the same one the widget tests fill.
    void writeRecent(const QByteArray &content)
    {
        fake.files.files.insert(QStringLiteral("/opt/orvane/TreeViewLast7Days.txt"), content);
    }
    // Same as writeRecent, for the file that ReadInArchiveMenu reads.
    void writeArchive(const QByteArray &content)
    {
        fake.files.files.insert(QStringLiteral("/opt/orvane/TreeViewArchive.txt"), content);
    }

    // Members are built in declaration order, so both sinks and marks already exist when trees
    // takes them.
    MemoryTreeSink recent;
    MemoryTreeSink archive;
    // Read marks live in the same fake file store as the catalogue files.
    ReportMarks marks { fake.files, QStringLiteral("/opt/orvane/ReadMarks.dmf") };
    CatalogueTrees trees { state.reportKinds,
                           LocalPaths(state.applicationFolder),
                           fake.files,
                           fake.pump,
                           status,
                           trap,
                           statusView,
                           recent,
                           archive,
                           marks };
};

// The recent file described with the catalogue format.
inline const QByteArray exampleRecentFile = "STOCK_ANALYSIS||a.asp,Title A||b.asp,Title B||\r\n"
                                            "2004/11/05||a.asp||b.asp||\r\n"
                                            "2004/11/06W||b.asp||\r\n";

// The header line becomes the red "Stock Analysis" folder. Each day line becomes a top-level day
// with its reports as notes, named through the header's pairs, so a.asp shows as "Title A". The W
// day is the red "Free Reports (06-Nov-04)".
inline const char *const exampleRecentTree = "Stock Analysis [redfolder]\n"
                                             "Friday 05 November, 2004 [bluefolder]\n"
                                             "  Title A [note]\n"
                                             "  Title B [note]\n"
                                             "Free Reports (06-Nov-04) [redfolder]\n"
                                             "  Title B [note]\n";

// An archive in the same form, over a year change and two months.
inline const QByteArray exampleArchiveFile = "STOCK_ANALYSIS||a.asp,Title A||b.asp,Title B||"
                                             "c.asp,Title C||\r\n"
                                             "2003/12/30||c.asp||\r\n"
                                             "2004/10/29||a.asp||\r\n"
                                             "2004/11/05||a.asp||b.asp||\r\n"
                                             "2004/11/06W||b.asp||";

// The archive nests year, month and day: 2003/12/30 goes under 2003 and December, while both
// November days share one November node. No Stock Analysis node appears. The file's last line has
// no line ending, yet its day still appears.
inline const char *const exampleArchiveTree = "2003 [bluefolder]\n"
                                              "  December [bluefolder]\n"
                                              "    Tuesday 30 December, 2003 [bluefolder]\n"
                                              "      Title C [note]\n"
                                              "2004 [bluefolder]\n"
                                              "  October [bluefolder]\n"
                                              "    Friday 29 October, 2004 [bluefolder]\n"
                                              "      Title A [note]\n"
                                              "  November [bluefolder]\n"
                                              "    Friday 05 November, 2004 [bluefolder]\n"
                                              "      Title A [note]\n"
                                              "      Title B [note]\n"
                                              "    Free Reports (06-Nov-04) [redfolder]\n"
                                              "      Title B [note]\n";
