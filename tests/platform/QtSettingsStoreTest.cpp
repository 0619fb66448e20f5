/*
 * Tests QtSettingsStore, which keeps text values under a section and key in the file it is given.
 * Values written by one instance read back unchanged in another, including commas, backslashes and
 * non-ASCII letters. A hand-edited value with a comma reads as one string, and a value in Latin-1
 * keeps its letters, even after the store saves. readable and sync report a file that cannot be
 * read or written.
 */
#include "platform/qt/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(QtSettingsStore, KeepsTextValuesAcrossInstances)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Orvane.conf"));
    {
        QtSettingsStore store(file);
        // An absent key reads as the default passed in.
        EXPECT_EQ(store.read(QStringLiteral("Options"), QStringLiteral("DelayTime"),
                             QStringLiteral("60")),
                  QStringLiteral("60"));
        store.write(QStringLiteral("Options"), QStringLiteral("DelayTime"), QStringLiteral("90"));
        store.write(QStringLiteral("Options"), QStringLiteral("PDFDownloadPath"),
                    QStringLiteral("C:\\Reports, 2026\\"));
        store.write(QStringLiteral("User Settings"), QStringLiteral("First Name"),
                    QStringLiteral("Zoë"));
    }
    // The first store has ended with its scope, so these values must have reached the file.
    QtSettingsStore reopened(file);
    EXPECT_EQ(reopened.read(QStringLiteral("Options"), QStringLiteral("DelayTime"), QString()),
              QStringLiteral("90"));
    EXPECT_EQ(
        reopened.read(QStringLiteral("Options"), QStringLiteral("PDFDownloadPath"), QString()),
        QStringLiteral("C:\\Reports, 2026\\"));
    EXPECT_EQ(
        reopened.read(QStringLiteral("User Settings"), QStringLiteral("First Name"), QString()),
        QStringLiteral("Zoë"));
    EXPECT_TRUE(reopened.contains(QStringLiteral("User Settings"), QStringLiteral("First Name")));
    reopened.remove(QStringLiteral("User Settings"), QStringLiteral("First Name"));
    // After remove the key is gone, not merely emptied.
    EXPECT_FALSE(reopened.contains(QStringLiteral("User Settings"), QStringLiteral("First Name")));
}

TEST(QtSettingsStore, HandEditedListValueReadsBackAsWritten)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Orvane.conf"));
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Unquoted, as someone editing the file by hand would write it; the comma must not split the
    // value.
    ini.write("[Options]\nPDFDownloadPath=/home/ada/a, b\n");
    ini.close();
    EXPECT_EQ(QtSettingsStore(file).read(QStringLiteral("Options"),
                                         QStringLiteral("PDFDownloadPath"), QString()),
              QStringLiteral("/home/ada/a, b"));
}

// A value written in Latin-1 (by an earlier program, or by hand) reads as the text it was, and
// stays that text when the program saves another value.
TEST(QtSettingsStore, ALatin1ValueKeepsItsLetters)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Orvane.conf"));
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Spaces in section and key names are written as %20. First Name holds a byte that is not
    // valid UTF-8, and Last Name a valid UTF-8 sequence.
    ini.write("[User%20Settings]\nFirst%20Name=M\xfcller\nLast%20Name=Zo\xc3\xab\n");
    ini.close();
    const QString firstName = QString::fromUtf8("M\u00fcller");
    {
        QtSettingsStore store(file);
        EXPECT_EQ(
            store.read(QStringLiteral("User Settings"), QStringLiteral("First Name"), QString()),
            firstName);
        // Writing another value makes the store save the whole file, Latin-1 value included.
        store.write(QStringLiteral("Options"), QStringLiteral("DelayTime"), QStringLiteral("90"));
        EXPECT_TRUE(store.sync());
    }
    const QtSettingsStore reopened(file);
    EXPECT_EQ(
        reopened.read(QStringLiteral("User Settings"), QStringLiteral("First Name"), QString()),
        firstName);
    EXPECT_EQ(
        reopened.read(QStringLiteral("User Settings"), QStringLiteral("Last Name"), QString()),
        QString::fromUtf8("Zo\u00eb"));
}

// Nothing is lost without a word: a store that cannot be written or read says so.
TEST(QtSettingsStore, SaysWhenItCannotBeWrittenOrRead)
{
    QTemporaryDir folder;
    // A plain file named config stands where the store's folder would have to be.
    QFile inTheWay(folder.filePath(QStringLiteral("config")));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();

    QtSettingsStore underAFile(folder.filePath(QStringLiteral("config/Orvane.conf")));
    // Readable even though its folder cannot exist, since there is no file there to fail on.
    EXPECT_TRUE(underAFile.readable());
    underAFile.write(QStringLiteral("User Settings"), QStringLiteral("FirstReg"),
                     QStringLiteral("Complete"));
    // The write cannot reach the disk, and sync says so.
    EXPECT_FALSE(underAFile.sync());

    // A folder with the store's file name cannot be read as a store.
    QDir(folder.path()).mkdir(QStringLiteral("Orvane.conf"));
    QtSettingsStore aFolder(folder.filePath(QStringLiteral("Orvane.conf")));
    EXPECT_FALSE(aFolder.readable());

    QtSettingsStore healthy(folder.filePath(QStringLiteral("healthy.conf")));
    healthy.write(QStringLiteral("Options"), QStringLiteral("DelayTime"), QStringLiteral("90"));
    EXPECT_TRUE(healthy.readable());
    // The file did not exist; writing and syncing create it.
    EXPECT_TRUE(healthy.sync());
}

} // namespace
