#include "platform/qt/LentRuntimeFolder.h"

#include <QDir>
#include <QFile>

namespace {

constexpr char runtimeVariable[] = "XDG_RUNTIME_DIR";

} // namespace

LentRuntimeFolder::LentRuntimeFolder(const QString &folder)
{
    if (!qEnvironmentVariableIsEmpty(runtimeVariable))
        return;
    QString lent = folder;
    if (lent.isEmpty()) {
        // A new folder of a name nobody could have taken before, made with the user's access
        // alone: never a link or a folder that another user prepared.
        m_startFolder = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                                        + QStringLiteral("/orvane-start-XXXXXX"));
        if (!m_startFolder->isValid())
            return;
        lent = m_startFolder->path();
    }
    m_wasSet = qEnvironmentVariableIsSet(runtimeVariable);
    m_lent = qputenv(runtimeVariable, QFile::encodeName(lent));
}

LentRuntimeFolder::~LentRuntimeFolder()
{
    giveBack();
}

void LentRuntimeFolder::giveBack()
{
    if (!m_lent)
        return;
    m_lent = false;
    m_startFolder.reset();
    if (m_wasSet)
        qputenv(runtimeVariable, QByteArray());
    else
        qunsetenv(runtimeVariable);
}
