#include "shell/WebEngineStartup.h"

#include <gtest/gtest.h>

namespace {

struct StartupCase
{
    const char *name;
    bool sandboxOff;
    bool hardwareGraphics;
    const char *flagsGiven;
    const char *sceneBackendGiven;
    const char *chromiumFlags;
    const char *sceneBackend;
};

const StartupCase startupCases[] = {
    { "GraphicsDeviceAndSandbox", false, true, "", "", "--renderer-process-limit=1", "" },
    { "NoGraphicsDeviceDrawsInSoftware", false, false, "", "",
      "--renderer-process-limit=1 --disable-gpu", "software" },
    { "SandboxOffStartsWithoutZygote", true, true, "", "", "--renderer-process-limit=1 --no-zygote",
      "" },
    { "AdministratorWithoutGraphicsDevice", true, false, "", "",
      "--renderer-process-limit=1 --disable-gpu --no-zygote", "software" },
    { "UserFlagsComeLastSoTheyWin", false, false, "  --renderer-process-limit=4 --enable-logging ",
      "", "--renderer-process-limit=1 --disable-gpu --renderer-process-limit=4 --enable-logging",
      "software" },
    { "UserSceneBackendIsKept", false, false, "", "opengl",
      "--renderer-process-limit=1 --disable-gpu", "opengl" },
    { "BlankUserFlagsAddNothing", false, true, "   ", "", "--renderer-process-limit=1", "" },
};

void PrintTo(const StartupCase &c, std::ostream *out)
{
    *out << c.name;
}

class WebEngineStartupRules : public testing::TestWithParam<StartupCase>
{
};

TEST_P(WebEngineStartupRules, FlagsAndSceneBackendSuitTheHost)
{
    const StartupCase &c = GetParam();
    WebEngineHost host;
    host.sandboxOff = c.sandboxOff;
    host.hardwareGraphics = c.hardwareGraphics;
    host.flagsGiven = QString::fromLatin1(c.flagsGiven);
    host.sceneBackendGiven = QString::fromLatin1(c.sceneBackendGiven);

    const WebEngineStartup startup = webEngineStartup(host);

    EXPECT_EQ(startup.chromiumFlags, QString::fromLatin1(c.chromiumFlags));
    EXPECT_EQ(startup.sceneBackend, QString::fromLatin1(c.sceneBackend));
}

INSTANTIATE_TEST_SUITE_P(Hosts, WebEngineStartupRules, testing::ValuesIn(startupCases),
                         [](const testing::TestParamInfo<StartupCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
