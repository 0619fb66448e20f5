/*
 * Tests the command-line reader with a table of cases, each giving the arguments after the program
 * path, which information text should come back, whether an error is expected, and the app folder,
 * service address and at-login flag read. PrintTo and the name generator make each case show and
 * run under its own name. A separate test checks that the help text names the usage, every option,
 * both environment variables and the default address, and that the version text has its fixed
 * form.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Selects the information text a case expects: none, help or version.
enum class Shows { Nothing, Help, Version };

struct ReadCase
{
    const char *name;
    QStringList arguments;
    Shows shows;
    // True when errorText() should be non-empty.
    bool fails;
    // Expected option values; an empty string stands for an option that was not given.
    const char *appFolder;
    const char *serviceUrl;
    // Defaults to false, so only the case that sets it expects startedAtLogin().
    bool atLogin = false;
};

// Help is shown even when --version comes first; toolkit options still present are errors and are
// not split into short options, yet help is still given; values are read both as a separate word
// and after "=".
const ReadCase readCases[] = {
    { "NoArguments", {}, Shows::Nothing, false, "", "" },
    { "LongHelp", { "--help" }, Shows::Help, false, "", "" },
    { "ShortHelp", { "-h" }, Shows::Help, false, "", "" },
    { "LongVersion", { "--version" }, Shows::Version, false, "", "" },
    { "ShortVersion", { "-v" }, Shows::Version, false, "", "" },
    { "HelpWinsOverVersion", { "--version", "--help" }, Shows::Help, false, "", "" },
    // Before the application object takes them out, the toolkit's options are still there.
    { "HelpAmongToolkitOptions", { "-platform", "offscreen", "--help" }, Shows::Help, true, "",
      "" },
    { "ToolkitWordIsNoShortOption", { "-reverse" }, Shows::Nothing, true, "", "" },
    { "Values", { "--app-folder", "/tmp/orvane", "--service-url=https://reports.example.com" },
      Shows::Nothing, false, "/tmp/orvane", "https://reports.example.com" },
    { "MissingValue", { "--service-url" }, Shows::Nothing, true, "", "" },
    { "UnknownOption", { "--bogus" }, Shows::Nothing, true, "", "" },
    { "AtLogin", { "--at-login", "--service-url", "http://127.0.0.1:8750" }, Shows::Nothing, false,
      "", "http://127.0.0.1:8750", true },
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const ReadCase &c, std::ostream *out)
{
    *out << c.name;
}

class CommandLineReading : public testing::TestWithParam<ReadCase>
{
};

TEST_P(CommandLineReading, ReadsOptionsAndAsksForHelpOrVersion)
{
    const ReadCase &c = GetParam();
    // The first element is the program path, as in a real argument list; only the entries after it
    // are read as options.
    const CommandLine commandLine(QStringList { QStringLiteral("/usr/lib/orvane/orvane") }
                                  + c.arguments);
    const QString expected = c.shows == Shows::Help      ? CommandLine::helpText()
                             : c.shows == Shows::Version ? CommandLine::versionText()
                                                         : QString();
    EXPECT_EQ(commandLine.informationText(), expected);
    EXPECT_EQ(!commandLine.errorText().isEmpty(), c.fails) << qPrintable(commandLine.errorText());
    EXPECT_EQ(commandLine.appFolder(), QString::fromUtf8(c.appFolder));
    EXPECT_EQ(commandLine.serviceUrl(), QString::fromUtf8(c.serviceUrl));
    EXPECT_EQ(commandLine.startedAtLogin(), c.atLogin);
}

// Case names become test name suffixes, so each one must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineReading, testing::ValuesIn(readCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CommandLine, HelpNamesTheProgramItsOptionsEnvironmentAndDefaultAddress)
{
    const QString help = CommandLine::helpText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: orvane [options]\n"))) << qPrintable(help);
    for (const char *text : { "--help", "--version", "--app-folder <DIR>", "--service-url <URL>",
                              "--at-login", "ORVANE_APP_FOLDER", "ORVANE_SERVICE_URL",
                              ORVANE_SERVICE_BASE_URL ")." })
        EXPECT_TRUE(help.contains(QLatin1String(text))) << text << "\n" << qPrintable(help);
    // The version text is the program name, the version macro and a newline.
    EXPECT_EQ(CommandLine::versionText(), QStringLiteral("Orvane " ORVANE_VERSION_TEXT "\n"));
}

} // namespace
