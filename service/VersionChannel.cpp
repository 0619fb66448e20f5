/*
 * Keeps the offered version with its installer script and one-line version file. The constructor
 * builds both, and publish rebuilds them whenever the version or the signing mode changes. publish
 * and the three getters take m_mutex, and each getter returns its value as read under the lock.
 * build takes no lock itself: publish holds the mutex for it, and in the constructor no other
 * thread can reach the object yet.
 */
#include "VersionChannel.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Fills the script up to size with comment lines, which the shell never reaches after its exit.
void pad(QByteArray &script, qint64 size)
{
    // A size of 0, the default, or any size not above the script's leaves the script unpadded.
    if (size <= script.size())
        return;
    const qint64 padding = size - script.size();
    script.reserve(size);
    QByteArray line(1024, '#');
    line.back() = '\n';
    // Appends 1024-byte lines of '#' ending in a newline; the last chunk may be a cut line, e.g.
    // 2100 bytes of padding give two full lines and 52 bytes more.
    for (qint64 left = padding; left > 0; left -= line.size())
        script.append(line.constData(), std::min<qint64>(left, line.size()));
    // Turns the final byte into a newline, so a cut last line still ends as a whole comment line.
    script.back() = '\n';
}

} // namespace

VersionChannel::VersionChannel(const QString &version, const QString &installerUrl,
                               qint64 installerSize, std::unique_ptr<OfferSigner> publisher)
    : m_installerUrl(installerUrl)
    , m_installerSize(installerSize)
    , m_publisher(std::move(publisher))
    , m_version(version)
    , m_signing(m_publisher ? Signing::Publisher : Signing::None)
{
    build();
}

bool VersionChannel::isValidVersion(const QString &version)
{
    // One to six numbers of at most nine digits each; nine digits keep nextVersion's toLongLong
    // and its +1 far from overflow.
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){0,5}$"));
    return form.match(version).hasMatch();
}

QString VersionChannel::nextVersion(const QString &version)
{
    QStringList parts = version.split(QLatin1Char('.'));
    // "1.9" becomes "1.10"; leading zeros are lost, so "1.09" also becomes "1.10".
    parts.last() = QString::number(parts.last().toLongLong() + 1);
    return parts.join(QLatin1Char('.'));
}

QString VersionChannel::version()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_version;
}

ServedFile VersionChannel::versionFile()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_versionFile;
}

QByteArray VersionChannel::installer()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_installer;
}

bool VersionChannel::publish(const QString &version, Signing signing)
{
    // Checked before locking; m_publisher is const after construction, so reading it needs no
    // lock.
    if (!isValidVersion(version) || (signing == Signing::Publisher && !m_publisher))
        return false;
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_version = version;
    m_signing = signing;
    build();
    return true;
}

void VersionChannel::build()
{
    // The version goes into the program text; only digits and dots ever get there.
    const QByteArray version = m_version.toLatin1();
    m_installer = "#!/bin/sh\n"
                  "# Orvane " + version + " update, as the demo service offers it.\n"
                  "# It installs nothing: it records that it ran in a marker file beside itself.\n"
                  "printf 'Orvane update %s ran at %s\\n' '" + version
        + "' \"$(date -u +%Y-%m-%dT%H:%M:%SZ)\" > \"$0.ran\"\n"
          "exit 0\n";
    pad(m_installer, m_installerSize);
    const QByteArray digest
        = QCryptographicHash::hash(m_installer, QCryptographicHash::Sha256).toHex();
    // The signature covers exactly the text built so far, the three fields joined by "||".
    QByteArray line = version + "||" + m_installerUrl.toLatin1() + "||" + digest;
    if (m_signing != Signing::None)
        line += "||"
            + (m_signing == Signing::Publisher ? *m_publisher : *m_foreign).signatureBase64(line);
    // The line ends in CR LF.
    replaceContent(m_versionFile, line + "\r\n");
}
