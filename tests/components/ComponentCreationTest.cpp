/*
 * Tests qv3::createComponent together with the qv3-register tool, which runs as a separate
 * process. The registry is emptied before each test, so creation starts at error 429. Registering
 * the built library with the tool makes creation succeed, and its tokens decrypt with the service
 * key. The other tests cover the tool's exit codes for bad input, and the errors when the key file
 * or the registered library is missing.
 */
#include "qv3/ComponentFactory.h"
#include "qv3/TokenCipher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs qv3-register with the arguments; gives its exit code and everything it printed.
std::pair<int, QByteArray> runRegister(const QStringList &arguments)
{
    QProcess tool;
    // Merged channels let readAll return the tool's normal output and its error output together.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral(QV3_REGISTER_PATH), arguments);
    // The tool gets 30 seconds; a hang counts as a failure, but the exit code and output are still
    // returned.
    EXPECT_TRUE(tool.waitForFinished(30000));
    return {tool.exitCode(), tool.readAll()};
}

// Builds a cipher from the service key file, to prove that component tokens can be read on the
// service side.
qv3::TokenCipher builtKeyCipher()
{
    std::string error;
    const auto key = qv3::TokenKey::readFile(QV3_KEY_PATH, error);
    EXPECT_TRUE(key.has_value()) << error;
    return qv3::TokenCipher(*key);
}

// Each test starts with an empty registry in the test run's own config folder.
class ComponentCreation : public ::testing::Test
{
protected:
    void SetUp() override { std::filesystem::remove(qv3::ComponentRegistry::defaultFile()); }
};

TEST_F(ComponentCreation, FailsWith429UntilTheToolHasRegisteredTheLibrary)
{
    const qv3::ComponentCreation before = qv3::createComponent();
    EXPECT_EQ(before.errorNumber, 429);
    EXPECT_FALSE(before.component);

    // /s is the silent switch: the tool must exit with 0 and print nothing.
    const auto [exitCode, output] = runRegister({QStringLiteral("/s"), QStringLiteral(QV3_LIBRARY_PATH)});
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(output.isEmpty()) << "the silent switch prints nothing: " << output.toStdString();

    qv3::ComponentCreation after = qv3::createComponent();
    ASSERT_EQ(after.errorNumber, 0) << after.errorDescription;
    ASSERT_TRUE(after.component);
    // decrypt returns the two strings as first and second, in the order they were encrypted.
    const std::string token = after.component->GetEncryptedString("a@b.c||pw", "http://x/y.PDF");
    const auto texts = builtKeyCipher().decrypt(token);
    ASSERT_TRUE(texts.has_value()) << "the service's key reads the component's token";
    EXPECT_EQ(texts->first, "a@b.c||pw");
    EXPECT_EQ(texts->second, "http://x/y.PDF");
}

TEST_F(ComponentCreation, ToolRefusesALibraryThatIsNoComponent)
{
    QTemporaryDir folder;
    const QString notALibrary = folder.filePath(QStringLiteral("QV3.so"));
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();

    // Exit code 1 means a file that is not a library or does not exist, and 2 means no library
    // path was given. None of these cases writes a registry file.
    EXPECT_EQ(runRegister({QStringLiteral("/s"), notALibrary}).first, 1);
    EXPECT_EQ(runRegister({QStringLiteral("/s"), folder.filePath(QStringLiteral("missing.so"))}).first, 1);
    EXPECT_EQ(runRegister({QStringLiteral("/s")}).first, 2);
    EXPECT_FALSE(std::filesystem::exists(qv3::ComponentRegistry::defaultFile()));
    EXPECT_EQ(qv3::createComponent().errorNumber, 429);
}

TEST_F(ComponentCreation, ReportsAMissingLibraryAs429AndAMissingKeyAsFileNotFound)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("QV3.so"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV3_LIBRARY_PATH), copy));
    // A copy in a temporary folder is registered without /s, so the tool's output should name the
    // class it registered.
    const auto [exitCode, output] = runRegister({copy});
    ASSERT_EQ(exitCode, 0) << output.toStdString();
    EXPECT_TRUE(output.contains("QV3.Token")) << "without /s the tool says what it did";

    // The copy has no key file beside it.
    const qv3::ComponentCreation withoutKey = qv3::createComponent();
    // With the library registered but no QV3.key beside it, creation reports 53 and names the key
    // file in the description.
    EXPECT_EQ(withoutKey.errorNumber, 53);
    EXPECT_NE(withoutKey.errorDescription.find("QV3.key"), std::string::npos);

    ASSERT_TRUE(QFile::remove(copy));
    // Once the registered library is deleted, creation falls back to 429, the same as an
    // unregistered one.
    EXPECT_EQ(qv3::createComponent().errorNumber, 429);
}

} // namespace
