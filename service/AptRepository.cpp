/*
 * Builds a flat, signed apt repository once from a folder of .deb files and keeps its index in
 * memory. fromFolder hashes each package a piece at a time and asks dpkg-deb for its control
 * fields to form its Packages entry. It then hashes the joined Packages into Release and has
 * OpenPgpSigner clear-sign Release into InRelease. Any failure returns nothing with error set and
 * discards the partly built repository; afterwards, file and packagePath only look names up.
 */
#include "AptRepository.h"

#include "OpenPgpSigner.h"
#include "ServedFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Each dpkg-deb run may take at most 30 seconds before the package counts as unreadable.
constexpr int DpkgTimeoutMs = 30000;

QByteArray sha256Hex(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

// Read a piece at a time: a package may be far larger than what the service should hold.
std::optional<QByteArray> sha256Hex(QFile &file)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result().toHex();
}

// The package's entry in "Packages": its control fields as dpkg-deb gives them, then where apt
// finds the file and how it checks that it arrived whole.
std::optional<QByteArray> indexEntry(const QString &path, qint64 size, const QByteArray &digest,
                                     QString &error)
{
    // dpkg-deb --field with no field names prints every control field of the package.
    QProcess dpkgDeb;
    dpkgDeb.start(QStringLiteral("dpkg-deb"), { QStringLiteral("--field"), path });
    const bool finished = dpkgDeb.waitForFinished(DpkgTimeoutMs);
    // A control file may end in blank lines, which would end the entry early.
    const QByteArray fields = dpkgDeb.readAllStandardOutput().trimmed();
    // A timeout, crash, nonzero exit or empty output each count as failure. The message is the
    // start error when the tool could not start, and its stderr otherwise.
    if (!finished || dpkgDeb.exitStatus() != QProcess::NormalExit || dpkgDeb.exitCode() != 0
        || fields.isEmpty()) {
        error = QStringLiteral("cannot read the package %1: %2")
                    .arg(path,
                         dpkgDeb.error() == QProcess::FailedToStart
                             ? dpkgDeb.errorString()
                             : QString::fromLocal8Bit(dpkgDeb.readAllStandardError()).trimmed());
        return std::nullopt;
    }
    // Example: the fields "Package: tool\nVersion: 1.0" are followed by the lines "Filename:
    // tool_1.0_all.deb", "Size: 2048" and "SHA256: " plus the hex digest, ending in a newline.
    return fields + "\nFilename: " + QFile::encodeName(QFileInfo(path).fileName())
        + "\nSize: " + QByteArray::number(size) + "\nSHA256: " + digest + '\n';
}

QByteArray releaseFor(const QByteArray &packages, const QDateTime &made)
{
    // Release lists one digest, that of Packages with its byte size, so apt can check the index
    // once InRelease's signature has been checked.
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
    // The pattern is anchored, so the whole file name must match; a name with a space or a leading
    // dot is refused.
    static const QRegularExpression servableName(
        QRegularExpression::anchoredPattern(QLatin1String(FileNamePattern)));
    // Pipes, devices and links to them are listed too, so that they are refused by name.
    for (const QFileInfo &info :
         dir.entryInfoList({ QStringLiteral("*.deb") }, QDir::Files | QDir::System, QDir::Name)) {
        // A link to a device or a pipe would be read without end.
        if (!QFileInfo(info.canonicalFilePath()).isFile()) {
            // A broken link has no canonical path, so it is refused here too.
            error = QStringLiteral("the package %1 is not a regular file").arg(info.filePath());
            return nullptr;
        }
        if (!servableName.match(info.fileName()).hasMatch()) {
            error = QStringLiteral("the package %1 has a name that cannot be listed or served")
                        .arg(info.filePath());
            return nullptr;
        }
        QFile file(info.filePath());
        const std::optional<QByteArray> digest
            = file.open(QIODevice::ReadOnly) ? sha256Hex(file) : std::nullopt;
        if (!digest) {
            error = QStringLiteral("cannot read the package %1: %2")
                        .arg(info.filePath(), file.errorString());
            return nullptr;
        }
        const auto entry = indexEntry(info.filePath(), file.size(), *digest, error);
        if (!entry)
            return nullptr;
        // Each entry ends in a newline and one more is put between entries, so a blank line
        // separates them. Listing the files by name keeps the order the same from run to run.
        packages += (packages.isEmpty() ? QByteArray() : QByteArrayLiteral("\n")) + *entry;
        repository->m_packages[info.fileName()] = info.filePath();
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Dropping the milliseconds makes made() equal the whole-second time written into Release's
    // Date and sent as Last-Modified.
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

std::optional<QString> AptRepository::packagePath(const QString &name) const
{
    const auto found = m_packages.find(name);
    if (found == m_packages.end())
        return std::nullopt;
    return found->second;
}
