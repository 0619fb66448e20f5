/*
 * Checks qv3::ComponentRegistry, a config file that maps class names to library paths. Registering
 * a class again replaces its single line and leaves other classes alone. Lookups match whole
 * names, and input that would break the one-line format is refused.
 */
#include "qv3/ComponentRegistry.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(ComponentRegistry, KeepsOneEntryPerClassAndLeavesOthersAlone)
{
    QTemporaryDir folder;
    // The file sits in a subfolder that does not exist yet, so registerClass must create it.
    const std::filesystem::path file = folder.filePath(QStringLiteral("sub/Components.conf")).toStdString();
    const qv3::ComponentRegistry registry(file);
    std::string error;

    EXPECT_FALSE(registry.libraryFor("QV3.Token").has_value());
    ASSERT_TRUE(registry.registerClass("Other.Thing", "/opt/other.so", error)) << error;
    ASSERT_TRUE(registry.registerClass("QV3.Token", "/old/QV3.so", error)) << error;
    // The new path contains a space and must come back whole.
    ASSERT_TRUE(registry.registerClass("QV3.Token", "/new place/QV3.so", error)) << error;

    EXPECT_EQ(registry.libraryFor("QV3.Token"), std::filesystem::path("/new place/QV3.so"));
    EXPECT_EQ(registry.libraryFor("Other.Thing"), std::filesystem::path("/opt/other.so"));
    EXPECT_FALSE(registry.libraryFor("QV3").has_value()) << "a class name is matched whole";

    std::ifstream in(file);
    int entries = 0;
    // rfind with position 0 tests for a prefix, so this counts the lines that start with
    // "QV3.Token=".
    for (std::string line; std::getline(in, line);)
        entries += line.rfind("QV3.Token=", 0) == 0 ? 1 : 0;
    EXPECT_EQ(entries, 1);
}

TEST(ComponentRegistry, RefusesWhatOneLineCannotHold)
{
    QTemporaryDir folder;
    const qv3::ComponentRegistry registry(folder.filePath(QStringLiteral("Components.conf")).toStdString());
    std::string error;
    // A newline in the path would add a second entry, and "=" in the class name would split the
    // entry. Both are refused, and nothing is stored.
    EXPECT_FALSE(registry.registerClass("QV3.Token", "/a\nQV3.Token=/evil.so", error));
    EXPECT_FALSE(registry.registerClass("A=B", "/a.so", error));
    EXPECT_FALSE(registry.libraryFor("QV3.Token").has_value());
}

TEST(ComponentRegistry, LivesUnderTheUsersConfigFolder)
{
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    // The registry path is built from XDG_CONFIG_HOME, which must be set for this test, so the
    // other tests use a registry of the run's own.
    EXPECT_EQ(qv3::ComponentRegistry::defaultFile(),
              std::filesystem::path(config.toStdString()) / "Maravel LLC" / "Components.conf");
}

} // namespace
