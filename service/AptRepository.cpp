#include "AptRepository.h"

#include "OpenPgpSigner.h"
#include "ServedFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr int DpkgTimeoutMs = 30000;

QByteArray sha256Hex(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

// The package's entry in "Packages": its control fields as dpkg-deb gives them, then where apt
// finds the file and how it checks that it arrived whole.
std::optional<QByteArray> indexEntry(const QString &path, const QByteArray &content, QString &error)
{
    QProcess dpkgDeb;
    dpkgDeb.start(QStringLiteral("dpkg-deb"), { QStringLiteral("--field"), path });
    const bool finished = dpkgDeb.waitForFinished(DpkgTimeoutMs);
    // A control file may end in blank lines, which would end the entry early.
    const QByteArray fields = dpkgDeb.readAllStandardOutput().trimmed();
    if (!finished || dpkgDeb.exitStatus() != QProcess::NormalExit || dpkgDeb.exitCode() != 0
        || fields.isEmpty()) {
        error = QStringLiteral("cannot read the package %1: %2")
                    .arg(path,
                         dpkgDeb.error() == QProcess::FailedToStart
                             ? dpkgDeb.errorString()
                             : QString::fromLocal8Bit(dpkgDeb.readAllStandardError()).trimmed());
        return std::nullopt;
    }
    return fields + "\nFilename: " + QFile::encodeName(QFileInfo(path).fileName()) + "\nSize: "
        + QByteArray::number(content.size()) + "\nSHA256: " + sha256Hex(content) + '\n';
}

QByteArray releaseFor(const QByteArray &packages, const QDateTime &made)
{
    return "Origin: Maravel LLC\nLabel: Orvane\nDate: " + QByteArray::fromStdString(httpDate(made))
        + "\nSHA256:\n " + sha256Hex(packages) + ' ' + QByteArray::number(packages.size())
        + " Packages\n";
}

} // namespace

std::unique_ptr<AptRepository> AptRepository::fromFolder(const QString &folder,
                                                         const QString &keyFile, QString &error)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        error = QStringLiteral("the apt repository folder %1 does not exist").arg(folder);
        return nullptr;
    }
    std::unique_ptr<AptRepository> repository(new AptRepository);
    QByteArray packages;
    for (const QFileInfo &info :
         dir.entryInfoList({ QStringLiteral("*.deb") }, QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("cannot read the package %1: %2")
                        .arg(info.filePath(), file.errorString());
            return nullptr;
        }
        const QByteArray content = file.readAll();
        const auto entry = indexEntry(info.filePath(), content, error);
        if (!entry)
            return nullptr;
        packages += (packages.isEmpty() ? QByteArray() : QByteArrayLiteral("\n")) + *entry;
        repository->m_files[info.fileName()] = content;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    repository->m_made = now.addMSecs(-now.time().msec());
    const QByteArray release = releaseFor(packages, repository->m_made);
    const auto inRelease = OpenPgpSigner(keyFile).clearSign(release, error);
    if (!inRelease)
        return nullptr;
    repository->m_files[QStringLiteral("Packages")] = packages;
    repository->m_files[QStringLiteral("Release")] = release;
    repository->m_files[QStringLiteral("InRelease")] = *inRelease;
    return repository;
}

std::optional<QByteArray> AptRepository::file(const QString &name) const
{
    const auto found = m_files.find(name);
    if (found == m_files.end())
        return std::nullopt;
    return found->second;
}
