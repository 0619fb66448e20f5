#include "platform/qt/LentRuntimeFolder.h"

#include <QFile>

namespace {

constexpr char runtimeVariable[] = "XDG_RUNTIME_DIR";

} // namespace

LentRuntimeFolder::LentRuntimeFolder(const QString &folder)
{
    if (!qEnvironmentVariableIsEmpty(runtimeVariable) || folder.isEmpty())
        return;
    m_wasSet = qEnvironmentVariableIsSet(runtimeVariable);
    m_lent = qputenv(runtimeVariable, QFile::encodeName(folder));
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
    if (m_wasSet)
        qputenv(runtimeVariable, QByteArray());
    else
        qunsetenv(runtimeVariable);
}
