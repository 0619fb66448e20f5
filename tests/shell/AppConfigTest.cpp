/*
 * Tests resolveAppConfig, which combines command-line options, environment values and built-in
 * defaults into a service base address and an application folder, and decides whether that folder
 * is seeded and from where. defaults() supplies a writable program folder, a per-user data folder
 * and the built-in address; each test changes only the sources it examines. The results show
 * options beating environment values beating built-ins, trailing slashes being dropped, read-only
 * or installed programs moving to a per-user folder, and addresses that are not plain web
 * addresses being refused with an error.
 */
#include "shell/AppConfig.h"

#include <gtest/gtest.h>

namespace {

AppConfigSources defaults()
{
    AppConfigSources sources;
    sources.programFolder = QStringLiteral("/opt/orvane/bin");
    sources.userDataFolder = QStringLiteral("/home/ada/.local/share/Maravel LLC/Orvane");
    sources.builtInServiceUrl = QStringLiteral("http://127.0.0.1:8750");
    return sources;
}

TEST(AppConfig, OptionBeatsEnvironmentBeatsBuiltIn)
{
    AppConfigSources sources = defaults();
    QString error;
    // With nothing else set the built-in address is used as it is.
    EXPECT_EQ(resolveAppConfig(sources, &error).serviceBaseUrl, QStringLiteral("http://127.0.0.1:8750"));

    sources.serviceUrlEnvironment = QStringLiteral("https://reports.example.com/");
    // The trailing slash of an environment address is dropped.
    EXPECT_EQ(resolveAppConfig(sources, &error).serviceBaseUrl,
              QStringLiteral("https://reports.example.com"));

    sources.serviceUrlOption = QStringLiteral("http://localhost:9000");
    sources.appFolderEnvironment = QStringLiteral("/tmp/env-folder");
    sources.appFolderOption = QStringLiteral("/tmp/option-folder/");
    const AppConfig config = resolveAppConfig(sources, &error);
    EXPECT_EQ(config.serviceBaseUrl, QStringLiteral("http://localhost:9000"));
    // The option folder wins over the environment folder and also loses its trailing slash.
    EXPECT_EQ(config.applicationFolder, QStringLiteral("/tmp/option-folder"));
    // A folder chosen explicitly is always seeded.
    EXPECT_TRUE(config.seedApplicationFolder);
    // On success the error text is left empty.
    EXPECT_TRUE(error.isEmpty());
}

TEST(AppConfig, ProgramFolderUnlessReadOnly)
{
    AppConfigSources sources = defaults();
    // A null error pointer is accepted.
    AppConfig config = resolveAppConfig(sources, nullptr);
    EXPECT_EQ(config.applicationFolder, QStringLiteral("/opt/orvane/bin"));
    EXPECT_FALSE(config.seedApplicationFolder);

    sources.programFolderWritable = false;
    config = resolveAppConfig(sources, nullptr);
    // A read-only program folder moves the application folder to the per-user folder, which is
    // then seeded from the program folder.
    EXPECT_EQ(config.applicationFolder, sources.userDataFolder);
    EXPECT_TRUE(config.seedApplicationFolder);
    EXPECT_EQ(config.seedSourceFolder, sources.programFolder);
}

TEST(AppConfig, InstalledProgramFillsAPerUserFolderFromItsDataFolder)
{
    AppConfigSources sources = defaults();
    sources.programFolder = QStringLiteral("/usr/lib/orvane");
    sources.installedDataFolder = QStringLiteral("/usr/share/orvane");
    // Even where the administrator could write into the program's folder.
    for (const bool writable : { true, false }) {
        sources.programFolderWritable = writable;
        const AppConfig config = resolveAppConfig(sources, nullptr);
        EXPECT_EQ(config.applicationFolder, sources.userDataFolder) << writable;
        EXPECT_TRUE(config.seedApplicationFolder) << writable;
        EXPECT_EQ(config.seedSourceFolder, QStringLiteral("/usr/share/orvane")) << writable;
    }

    sources.appFolderOption = QStringLiteral("/tmp/chosen");
    // Even with an option folder, the seed source stays the installed data folder.
    EXPECT_EQ(resolveAppConfig(sources, nullptr).seedSourceFolder,
              QStringLiteral("/usr/share/orvane"));
}

TEST(AppConfig, RefusesAddressesThatAreNotWebAddresses)
{
    for (const char *address : {"ftp://example.com", "not a url", "http://", "file:///etc/passwd",
                                "http://example.com/?q=1"}) {
        AppConfigSources sources = defaults();
        sources.serviceUrlOption = QString::fromLatin1(address);
        QString error;
        EXPECT_TRUE(resolveAppConfig(sources, &error).serviceBaseUrl.isEmpty()) << address;
        EXPECT_FALSE(error.isEmpty()) << address;
    }
}

} // namespace
