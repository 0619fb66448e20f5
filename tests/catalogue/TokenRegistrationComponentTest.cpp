/*
 * Runs the real token component end to end, starting from a user with no registry entry. Component
 * creation first fails with 429. AccessToken's Encrypt must then have TokenRegistration register
 * the library and return a token. The token is decrypted with the service key, and the test checks
 * which files were left in the app and system folders.
 */
#include "ShellFixture.h"
#include "catalogue/AccessToken.h"
#include "catalogue/TokenRegistration.h"
#include "platform/qt/DesktopProcessLauncher.h"
#include "platform/qt/DiskFiles.h"
#include "platform/qt/EventLoopPump.h"
#include "platform/qt/Qv3TokenComponents.h"
#include "qv3/ComponentRegistry.h"
#include "qv3/TokenCipher.h"
#include "qv3/TokenKey.h"
#include "shell/FolderHelpers.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The real component and its registration tool, as built beside the program, with a registry
// of the test run's own that starts empty.
TEST(TokenRegistrationWithTheComponent, AFreshUserIsRegisteredAndThenGetsATokenTheServiceReads)
{
    // Deleting the registry file makes the user fresh. Without this, a registration from an
    // earlier run would let creation succeed at once and the 429 check would fail.
    std::filesystem::remove(qv3::ComponentRegistry::defaultFile());
    ShellFixture shell;
    QTemporaryDir appFolder;
    QTemporaryDir systemFolder;
    // The system folder is a temporary directory, so the QV3.key file that must appear there can
    // be checked at the end.
    shell.fake.specialFolders.system = {SpecialFolders::Status::Ok, systemFolder.path()};

    DiskFiles files;
    DesktopProcessLauncher launcher;
    EventLoopPump pump;
    Qv3TokenComponents components;
    FolderHelpers folders(shell.state.SystemFolder, shell.state.preferences.PDFDownloadPath,
                          files, shell.fake.messages, shell.fake.specialFolders, shell.trap);
    // ProgramFiles is the folder that holds the built library, so the registration works from the
    // files built beside the program.
    TokenRegistration registration(shell.state.SystemFolder, folders, files, launcher, pump,
                                   shell.status, LocalPaths(appFolder.path()),
                                   ProgramFiles(QFileInfo(QStringLiteral(QV3_LIBRARY_PATH)).path()));
    AccessToken tokens(components, registration, shell.state.preferences, shell.fake.messages,
                       shell.trap, [] {});

    // Confirms the starting state before Encrypt runs: an unregistered component answers 429.
    ASSERT_EQ(components.GetEncryptedString(QStringLiteral("a"), QStringLiteral("b")).errorNumber,
              429);
    const QString token = tokens.Encrypt(QStringLiteral("ada@example.com"), QStringLiteral("pw"));

    // An opened error window means the registration failed, and the last error description shows
    // why.
    EXPECT_EQ(shell.errorWindow.opened, 0) << qPrintable(shell.state.lastError.LastErrorDescription);
    ASSERT_FALSE(token.isEmpty());
    std::string error;
    const auto key = qv3::TokenKey::readFile(QV3_KEY_PATH, error);
    ASSERT_TRUE(key.has_value()) << error;
    // A successful decrypt with the service key shows that the token carries the user name and
    // password in the order they were given.
    const auto texts = qv3::TokenCipher(*key).decrypt(token.toStdString());
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(texts->first, "ada@example.com");
    EXPECT_EQ(texts->second, "pw");
    EXPECT_FALSE(QFileInfo::exists(appFolder.filePath(QStringLiteral("DOScmd.sh"))));
    EXPECT_TRUE(QFileInfo::exists(systemFolder.filePath(QStringLiteral("QV3.key"))));
}

} // namespace
