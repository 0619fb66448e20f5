#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

// Where the session has no runtime folder, the program's private one is lent to the toolkit while
// it starts: the toolkit looks for its runtime folder once, as the application object is made, and
// would otherwise warn and make one in the shared temporary folder. Given back, the environment is
// the one the program was started with again, so that the programs it starts (the web engine's
// helpers, the installer, the registration tool, the outside browser) do not take the program's
// private folder for their session's.
class LentRuntimeFolder
{
public:
    // Lends `folder` when the session has no runtime folder of its own. Where there is no private
    // folder to lend either, a fresh one that only the user may enter is made in the temporary
    // folder for the toolkit's start and removed when given back.
    explicit LentRuntimeFolder(const QString &folder);
    ~LentRuntimeFolder();
    LentRuntimeFolder(const LentRuntimeFolder &) = delete;
    LentRuntimeFolder &operator=(const LentRuntimeFolder &) = delete;

    void giveBack();

private:
    bool m_lent = false;
    // The variable was set, if empty, when the program started.
    bool m_wasSet = false;
    std::unique_ptr<QTemporaryDir> m_startFolder;
};
