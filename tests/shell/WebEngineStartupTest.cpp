/*
 * Checks how webEngineStartup derives the Chromium flags, the scene-graph backend and the XCB
 * OpenGL integration from a WebEngineHost. The host describes the sandbox, the graphics device and
 * what the user already set in the environment. A table of named cases drives a parameterised test
 * whose instance names come from the cases. A separate test covers the warnings expected from a
 * software start and the logging rules.
 */
#include "shell/WebEngineStartup.h"

#include <gtest/gtest.h>

namespace {

// The three Given fields are inputs and the last three are expected results. An empty string marks
// a value expected to be empty.
struct StartupCase
{
    const char *name;
    bool sandboxOff;
    bool hardwareGraphics;
    // As the user set QTWEBENGINE_CHROMIUM_FLAGS, QT_QUICK_BACKEND and QT_XCB_GL_INTEGRATION.
    const char *flagsGiven;
    const char *sceneBackendGiven;
    const char *xcbGiven;
    const char *chromiumFlags;
    const char *sceneBackend;
    const char *xcbGlIntegration;
};

// In every case the flags start with a renderer process limit of 1. They are followed by
// --disable-gpu when there is no graphics device, --no-zygote when the sandbox is off, and then
// the user's trimmed flags. A user's --renderer-process-limit=4 therefore comes after the default.
// Without a graphics device the software backend and no XCB OpenGL are chosen unless the user
// named their own backends.
const StartupCase startupCases[] = {
    { "GraphicsDeviceAndSandbox", false, true, "", "", "", "--renderer-process-limit=1", "", "" },
    { "NoGraphicsDeviceDrawsInSoftwareWithoutOpenGl", false, false, "", "", "",
      "--renderer-process-limit=1 --disable-gpu", "software", "none" },
    { "SandboxOffStartsWithoutZygote", true, true, "", "", "",
      "--renderer-process-limit=1 --no-zygote", "", "" },
    { "AdministratorWithoutGraphicsDevice", true, false, "", "", "",
      "--renderer-process-limit=1 --disable-gpu --no-zygote", "software", "none" },
    { "UserFlagsComeLastSoTheyWin", false, false, "  --renderer-process-limit=4 --enable-logging ",
      "", "",
      "--renderer-process-limit=1 --disable-gpu --renderer-process-limit=4 --enable-logging",
      "software", "none" },
    { "UserBackendsAreKept", false, false, "", "opengl", "glx",
      "--renderer-process-limit=1 --disable-gpu", "opengl", "glx" },
    { "BlankUserFlagsAddNothing", false, true, "   ", "", "", "--renderer-process-limit=1", "",
      "" },
};

void PrintTo(const StartupCase &c, std::ostream *out)
{
    *out << c.name;
}

class WebEngineStartupRules : public testing::TestWithParam<StartupCase>
{
};

TEST_P(WebEngineStartupRules, FlagsAndBackendsSuitTheHost)
{
    const StartupCase &c = GetParam();
    WebEngineHost host;
    host.sandboxOff = c.sandboxOff;
    host.hardwareGraphics = c.hardwareGraphics;
    host.flagsGiven = QString::fromLatin1(c.flagsGiven);
    host.sceneBackendGiven = QString::fromLatin1(c.sceneBackendGiven);
    host.xcbGlIntegrationGiven = QString::fromLatin1(c.xcbGiven);

    const WebEngineStartup startup = webEngineStartup(host);

    EXPECT_EQ(startup.chromiumFlags, QString::fromLatin1(c.chromiumFlags));
    EXPECT_EQ(startup.sceneBackend, QString::fromLatin1(c.sceneBackend));
    EXPECT_EQ(startup.xcbGlIntegration, QString::fromLatin1(c.xcbGlIntegration));
}

// The last argument names each instance after the case's name field, so those names must be unique
// and usable as test names.
INSTANTIATE_TEST_SUITE_P(Hosts, WebEngineStartupRules, testing::ValuesIn(startupCases),
                         [](const testing::TestParamInfo<StartupCase> &info) {
                             return std::string(info.param.name);
                         });

// A default host expects no warnings, and switching off hardware graphics expects two. Once the
// user sets the XCB integration none are expected, and the logging rules then contain the rule
// turning off qt.webenginecontext info messages.
TEST(WebEngineStartup, OnlyTheWarningsOfADeliberateSoftwareStartAreExpected)
{
    WebEngineHost host;
    EXPECT_TRUE(webEngineStartup(host).expectedWarnings.isEmpty());
    host.hardwareGraphics = false;
    EXPECT_EQ(webEngineStartup(host).expectedWarnings.size(), 2);
    // The user chose the windows' OpenGL: what it says is theirs to see.
    host.xcbGlIntegrationGiven = QStringLiteral("glx");
    EXPECT_TRUE(webEngineStartup(host).expectedWarnings.isEmpty());
    EXPECT_TRUE(webEngineStartup(host).loggingRules.contains(
        QStringLiteral("qt.webenginecontext.info=false")));
}

} // namespace
