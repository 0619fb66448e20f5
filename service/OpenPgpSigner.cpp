/*
 * Clear-signs text by running gpg twice in a throw-away home folder: first to import the key file,
 * then to sign the text read from standard input with SHA-512. runGpg adds batch mode and the home
 * folder to each call. It turns a failure to start, a timeout or a nonzero exit into an error
 * message. The temporary folder is removed when clearSign returns, after gpgconf has stopped the
 * agent started in it.
 */
#include "OpenPgpSigner.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The start and the finish may each wait this long.
constexpr int GpgTimeoutMs = 30000;

// Runs gpg with the arguments in home, feeding it input; its output, or nothing with error set
// to the failure, what gpg says after it.
std::optional<QByteArray> runGpg(const QString &home, QStringList arguments,
                                 const QByteArray &input, const QString &failure, QString &error)
{
    // Prepending in reverse order makes the call begin with --batch --homedir home, ahead of the
    // caller's arguments.
    arguments.prepend(home);
    arguments.prepend(QStringLiteral("--homedir"));
    arguments.prepend(QStringLiteral("--batch"));
    QProcess gpg;
    gpg.start(QStringLiteral("gpg"), arguments);
    if (!gpg.waitForStarted(GpgTimeoutMs)) {
        error = QStringLiteral("%1: cannot run gpg: %2").arg(failure, gpg.errorString());
        return std::nullopt;
    }
    // Closing standard input after the text lets gpg see where its input ends.
    gpg.write(input);
    gpg.closeWriteChannel();
    const bool finished = gpg.waitForFinished(GpgTimeoutMs);
    // The output is read before the checks; on failure only the error text is used.
    const QByteArray output = gpg.readAllStandardOutput();
    if (!finished || gpg.exitStatus() != QProcess::NormalExit || gpg.exitCode() != 0) {
        error = QStringLiteral("%1: %2").arg(
            failure, QString::fromLocal8Bit(gpg.readAllStandardError()).trimmed());
        return std::nullopt;
    }
    return output;
}

} // namespace

OpenPgpSigner::OpenPgpSigner(QString keyFile)
    : m_keyFile(std::move(keyFile))
{
}

std::optional<QByteArray> OpenPgpSigner::clearSign(const QByteArray &text, QString &error) const
{
    // Under the system's temporary folder: the agent's socket path in it must stay short.
    const QTemporaryDir home(QDir::tempPath() + QStringLiteral("/orvane-gpg-XXXXXX"));
    if (!home.isValid()) {
        error = QStringLiteral("cannot make a keyring folder for gpg: %1").arg(home.errorString());
        return std::nullopt;
    }
    // The import's output only marks success; the signing step replaces it with the signed text.
    std::optional<QByteArray> signedText
        = runGpg(home.path(), { QStringLiteral("--import"), m_keyFile }, {},
                 QStringLiteral("cannot read the signing key %1").arg(m_keyFile), error);
    if (signedText)
        signedText
            = runGpg(home.path(),
                     { QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
                       QStringLiteral("--passphrase"), QString(), QStringLiteral("--digest-algo"),
                       QStringLiteral("SHA512"), QStringLiteral("--clearsign") },
                     text, QStringLiteral("cannot sign with the key %1").arg(m_keyFile), error);
    // This runs whether or not signing worked, so no agent outlives the folder; its result is not
    // checked.
    QProcess::execute(QStringLiteral("gpgconf"),
                      { QStringLiteral("--homedir"), home.path(), QStringLiteral("--kill"),
                        QStringLiteral("all") });
    return signedText;
}
