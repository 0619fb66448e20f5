/*
 * Tests how the sound server is found from a server setting and the session's runtime folder, and
 * that an effect player with no server to reach stays silent. The table test calls
 * soundServerReachable directly, against a real listening socket, a leftover plain file and empty
 * folders. The player test points the environment at an empty runtime folder through Variable,
 * which puts the environment back when the test ends.
 */
#include "platform/qt/SoundServer.h"

#include "RecordedWarnings.h"
#include "platform/qt/EffectSoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Rows, traced: the runtime folder alone counts only if its pulse/native is a listening socket. A
// "unix:" setting wins over the folder, so a missing socket there reads false even though the
// session folder has a live one. In a space-separated list, one reachable entry is enough.
TEST(SoundServer, FoundWhereTheSessionNamesIt)
{
    QTemporaryDir session;
    QTemporaryDir empty;
    QTemporaryDir leftBehind;
    ASSERT_TRUE(QDir(session.path()).mkpath(QStringLiteral("pulse")));
    QLocalServer server;
    const QString socket = session.filePath(QStringLiteral("pulse/native"));
    ASSERT_TRUE(server.listen(socket));
    // A socket file whose server has ended stands for none.
    ASSERT_TRUE(QDir(leftBehind.path()).mkpath(QStringLiteral("pulse")));
    QFile stale(leftBehind.filePath(QStringLiteral("pulse/native")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    const QString nothing = empty.filePath(QStringLiteral("pulse/native"));

    const struct
    {
        QString pulseServer;
        QString runtimeFolder;
        bool reachable;
    } rows[] = {
        { {}, {}, false },
        { {}, empty.path(), false },
        { {}, leftBehind.path(), false },
        { {}, session.path(), true },
        { QStringLiteral("unix:") + socket, empty.path(), true },
        { QStringLiteral("unix:") + nothing, session.path(), false },
        { nothing + QStringLiteral(" ") + socket, {}, true },
        { QStringLiteral("{0123abcd}unix:") + socket, {}, true },
        { QStringLiteral("tcp:sound.example.com:4713"), {}, true },
    };
    for (const auto &row : rows)
        EXPECT_EQ(soundServerReachable(row.pulseServer, row.runtimeFolder), row.reachable)
            << row.pulseServer.toStdString() << " | " << row.runtimeFolder.toStdString();
}

// Restores an environment variable when the test ends.
class Variable
{
public:
    Variable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_before(qgetenv(name))
    {
        // A null array unsets the variable, while an empty but non-null one would set it to the
        // empty string.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Variable()
    {
        if (m_wasSet)
            qputenv(m_name, m_before);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    const bool m_wasSet;
    const QByteArray m_before;
};

// With the sound on and no sound server, an alert's sound is skipped without a word on the
// terminal, this time and the next.
TEST(EffectSoundPlayer, NoSoundServerPrintsNothing)
{
    QTemporaryDir session;
    const Variable runtime("XDG_RUNTIME_DIR", QFile::encodeName(session.path()));
    const Variable server("PULSE_SERVER", QByteArray());
    QTemporaryDir sounds;
    const QString sound = sounds.filePath(QStringLiteral("Notify.wav"));
    QFile file(sound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
    file.close();

    RecordedWarnings printed;
    EffectSoundPlayer player;
    // Played twice, since the second call must stay as silent as the first.
    player.PlaySoundFile(sound);
    player.PlaySoundFile(sound);
    EXPECT_EQ(printed.lines.join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
