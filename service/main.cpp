// orvane-demo-service: stands in for the report service on this machine.

#include "AccountBook.h"
#include "DemoService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>

namespace {

// The program refuses larger installers.
constexpr qint64 MaxInstallerSize = qint64(1) << 30;

// Fills options from the command line and returns true. On an out-of-range number or a paired
// option given alone, it returns false with a message in error, leaving options partly written.
// The bind and offer-version defaults are the values options already holds.
bool parse(const QCoreApplication &app, ServiceOptions &options, QString &error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Serves the catalogue, reports, version file, installer and pages that "
                       "Orvane asks of its report service."));
    parser.addHelpOption();
    // Defaults are strings, parsed and range-checked after process; "abc" fails the toInt check
    // rather than becoming 0.
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Port to listen on (0: any free port)."),
                                  QStringLiteral("PORT"), QStringLiteral("8750"));
    const QCommandLineOption bind(QStringLiteral("bind"), QStringLiteral("Address to listen on."),
                                  QStringLiteral("ADDRESS"), options.bindAddress);
    // Options without a default give an empty string from value() when not set, and that empty
    // string is what lands in options.
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("Serve the catalogue, announcement and version "
                                                 "files that this folder holds."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Append one JSON line per request to FILE."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption publish(QStringLiteral("publish-every"),
                                     QStringLiteral("Publish a new report every SECONDS."),
                                     QStringLiteral("SECONDS"), QStringLiteral("0"));
    const QCommandLineOption key(QStringLiteral("token-key-file"),
                                 QStringLiteral("The token component's key file (default: QV3.key "
                                                "beside this program)."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption state(QStringLiteral("state"),
                                   QStringLiteral("Folder for accounts, error reports and "
                                                  "messages."),
                                   QStringLiteral("DIR"));
    const QCommandLineOption version(QStringLiteral("offer-version"),
                                     QStringLiteral("The version of Orvane the service offers."),
                                     QStringLiteral("VERSION"), options.offeredVersion);
    const QCommandLineOption publicUrl(QStringLiteral("public-url"),
                                       QStringLiteral("How clients reach the service, for the "
                                                      "installer address and the PDF access "
                                                      "check's redirect."),
                                       QStringLiteral("URL"));
    const QCommandLineOption installerSize(QStringLiteral("installer-size"),
                                           QStringLiteral("Pad the offered installer to BYTES "
                                                          "(for download benchmarks)."),
                                           QStringLiteral("BYTES"), QStringLiteral("0"));
    const QCommandLineOption signingKey(QStringLiteral("update-signing-key"),
                                        QStringLiteral("Sign the version file with this Ed25519 "
                                                       "private key (PEM); without it, offers "
                                                       "are unsigned."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption tlsCertificate(QStringLiteral("tls-certificate"),
                                            QStringLiteral("Also serve the installer over TLS "
                                                           "with this certificate (PEM), and "
                                                           "offer its https:// address."),
                                            QStringLiteral("FILE"));
    const QCommandLineOption tlsKey(QStringLiteral("tls-key"),
                                    QStringLiteral("The private key (PEM) of --tls-certificate."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption tlsPort(QStringLiteral("tls-port"),
                                     QStringLiteral("Port of the TLS listener (0: any free port)."),
                                     QStringLiteral("PORT"), QStringLiteral("0"));
    const QCommandLineOption aptRepository(QStringLiteral("apt-repository"),
                                           QStringLiteral("Serve every .deb in DIR, as it is at "
                                                          "the start, as a signed apt "
                                                          "repository under /apt/."),
                                           QStringLiteral("DIR"));
    const QCommandLineOption aptSigningKey(QStringLiteral("apt-signing-key"),
                                           QStringLiteral("Sign the apt repository with this "
                                                          "ASCII-armoured OpenPGP secret key."),
                                           QStringLiteral("FILE"));
    parser.addOptions({ port, bind, data, log, publish, key, state, version, publicUrl,
                        installerSize, signingKey, tlsCertificate, tlsKey, tlsPort, aptRepository,
                        aptSigningKey });
    // process handles --help itself, and also reports an unknown option or one missing its value;
    // in both cases it ends the program, so control returns here only with a command line it could
    // parse.
    parser.process(app);

    bool portOk = false;
    bool publishOk = false;
    options.port = parser.value(port).toInt(&portOk);
    options.publishEverySeconds = parser.value(publish).toInt(&publishOk);
    bool sizeOk = false;
    options.installerSize = parser.value(installerSize).toLongLong(&sizeOk);
    bool tlsPortOk = false;
    options.tlsPort = parser.value(tlsPort).toInt(&tlsPortOk);
    // The TLS and apt checks run before the port check, so with several mistakes only the first
    // one found is reported. isSet differing means exactly one of the pair was given.
    if (!tlsPortOk || options.tlsPort < 0 || options.tlsPort > 65535
        || parser.isSet(tlsCertificate) != parser.isSet(tlsKey)) {
        error = QStringLiteral("--tls-port takes 0 to 65535; --tls-certificate and --tls-key go "
                               "together");
        return false;
    }
    if (parser.isSet(aptRepository) != parser.isSet(aptSigningKey)) {
        error = QStringLiteral("--apt-repository and --apt-signing-key go together");
        return false;
    }
    options.aptRepositoryFolder = parser.value(aptRepository);
    options.aptSigningKeyFile = parser.value(aptSigningKey);
    options.updateSigningKeyFile = parser.value(signingKey);
    options.tlsCertificateFile = parser.value(tlsCertificate);
    options.tlsKeyFile = parser.value(tlsKey);
    // MaxInstallerSize is 2^30 bytes, 1 GiB; a negative size or publish interval is refused, and 0
    // is allowed for both.
    if (!portOk || options.port < 0 || options.port > 65535 || !publishOk
        || options.publishEverySeconds < 0 || !sizeOk || options.installerSize < 0
        || options.installerSize > MaxInstallerSize) {
        error = QStringLiteral("--port takes 0 to 65535, --publish-every a number of seconds and "
                               "--installer-size up to 1 GiB");
        return false;
    }
    options.bindAddress = parser.value(bind);
    options.dataFolder = parser.value(data);
    options.logFile = parser.value(log);
    options.offeredVersion = parser.value(version);
    options.publicUrl = parser.value(publicUrl);
    // The default key file name is QV3.key in the folder that holds the program file.
    // applicationDirPath needs the QCoreApplication that main creates before calling parse.
    options.tokenKeyFile = parser.isSet(key)
        ? parser.value(key)
        : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("QV3.key"));
    // Without --state, the folder is orvane-demo-service inside the platform's shared data folder,
    // e.g. under ~/.local/share on Linux.
    options.stateFolder = parser.isSet(state)
        ? parser.value(state)
        : QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
              .filePath(QStringLiteral("orvane-demo-service"));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // The application object must exist before parse, which reads its arguments and program
    // folder.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-demo-service"));

    ServiceOptions options;
    QString error;
    // Exit status 2 for a bad command line, 1 when the service cannot start.
    if (!parse(app, options, error)) {
        std::fprintf(stderr, "orvane-demo-service: %s\n", qPrintable(error));
        return 2;
    }

    // Every thread the service starts inherits this mask, so only sigwait below sees the signals.
    sigset_t signals;
    // Blocking must happen before DemoService is built and started; threads started earlier would
    // not inherit the mask and could take the signal themselves.
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // With SIGPIPE ignored, writing to a connection the client has closed fails with an error
    // instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    DemoService service(options);
    if (!service.start(error)) {
        std::fprintf(stderr, "orvane-demo-service: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("Listening on %s\n", qPrintable(service.baseUrl()));
    std::printf("Demo account: e-mail %s, password %s\n", AccountBook::DemoEmail,
                AccountBook::DemoPassword);
    // stdout is fully buffered when it is not a terminal; flushing lets a script reading it see
    // the address and account before main blocks.
    std::fflush(stdout);

    int received = 0;
    // Blocks until SIGINT or SIGTERM arrives; which one it was is stored in received but not used.
    sigwait(&signals, &received);
    service.stop();
    return 0;
}
