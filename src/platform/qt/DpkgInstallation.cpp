#include "platform/qt/DpkgInstallation.h"

#include <QFileInfo>
#include <QProcess>

namespace {

constexpr int QueryTimeoutMs = 10000;

// dpkg-query takes the path as a pattern and answers "package: path" for each file matched; only
// the file itself counts.
bool dpkgListsFile(const QString &path)
{
    QProcess query;
    query.start(QStringLiteral("dpkg-query"), { QStringLiteral("--search"), path });
    if (!query.waitForFinished(QueryTimeoutMs) || query.exitStatus() != QProcess::NormalExit
        || query.exitCode() != 0)
        return false;
    const QStringList lines
        = QString::fromLocal8Bit(query.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.section(QStringLiteral(": "), 1) == path)
            return true;
    }
    return false;
}

} // namespace

DpkgInstallation::DpkgInstallation(QString programFile)
    : m_programFile(std::move(programFile))
{
}

bool DpkgInstallation::isPackaged() const
{
    if (!m_packaged) {
        const QString path = QFileInfo(m_programFile).canonicalFilePath();
        m_packaged = !path.isEmpty() && dpkgListsFile(path);
    }
    return *m_packaged;
}
