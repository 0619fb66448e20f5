// The update download against curl: the same 256 MiB installer from the demo service over
// loopback, plain and over TLS, fetched by the download window (offscreen, with its timers and
// labels) and by curl in the same run. Reported as ratios: throughput until the last byte, as a
// multiple of curl's; and processor time from the request until the window has verified the file
// and closed, as a multiple of the floor: curl's whole run, plus `openssl dgst -sha256` over the
// same file, plus the check of the offer's signature.
#include "DemoService.h"
#include "FakeConnectionState.h"
#include "FakeMessageBox.h"
#include "FakeProcessLauncher.h"
#include "ThreadClock.h"
#include "shell/LocalPaths.h"
#include "platform/qt/DiskFiles.h"
#include "platform/qt/QtSettingsStore.h"
#include "app/AppState.h"
#include "shell/ErrorTrap.h"
#include "shell/StatusLine.h"
#include "update/UpdateKeys.h"
#include "update/VersionOffer.h"
#include "update/ui/NewVersionProgressBar.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <optional>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

constexpr qint64 installerSize = 256LL * 1024 * 1024;

double seconds(const timeval &time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

struct Run
{
    double transferSeconds = 0;
    double cpuSeconds = 0;
    qint64 bytes = 0;
};

const QString certificateFile = QStringLiteral(TEST_TLS_DIR "/localhost.pem");

// A program run to its end: wall time of its run and its user and system time.
Run runProgram(const std::vector<QByteArray> &arguments)
{
    std::vector<char *> argv;
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    QElapsedTimer wall;
    wall.start();
    pid_t pid = 0;
    // What the program prints (the openssl command's digest) is not wanted.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    Run run;
    run.transferSeconds = double(wall.nsecsElapsed()) / 1e9;
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

// curl writing the installer to a file; over TLS it trusts the test certificate.
Run runCurl(const QString &url, const QString &target)
{
    Run run = runProgram({ "curl", "-s", "--cacert", QFile::encodeName(certificateFile), "-o",
                           QFile::encodeName(target), url.toLatin1() });
    run.bytes = QFileInfo(target).size();
    return run;
}

// Processor time of the rest of the floor: hashing the file with the openssl command and
// checking the offer's signature; nothing when the signature does not verify.
std::optional<double> verificationSeconds(const QString &file, const QByteArray &versionLine)
{
    const Run hash = runProgram({ "openssl", "dgst", "-sha256", QFile::encodeName(file) });
    const double before = threadSeconds();
    const VersionOffer offer = VersionOffer::fromFileContent(versionLine);
    if (!offer.isSignedBy(builtInUpdateKeys()))
        return std::nullopt;
    return hash.cpuSeconds + (threadSeconds() - before);
}

// Tells when the window's status box comes back in place of the progress bar: the transfer has
// ended, the last byte is in.
class StatusShown : public QObject
{
public:
    explicit StatusShown(const QElapsedTimer &started)
        : m_started(started)
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_started.isValid() && !ended.isValid())
            ended.start();
        return false;
    }
    QElapsedTimer ended;

private:
    const QElapsedTimer &m_started;
};

// The download window as the program opens it, the installer address in "V.DMF".
Run runWindow(const QString &appFolder, const QByteArray &versionLine)
{
    const LocalPaths paths(appFolder);
    QFile offer(paths.versionOfferFile());
    offer.open(QIODevice::WriteOnly);
    offer.write(versionLine);
    offer.close();

    AppState state;
    DiskFiles files;
    FakeMessageBox messages;
    FakeProcessLauncher launcher;
    FakeConnectionState connection;
    QtSettingsStore settings(QDir(appFolder).filePath(QStringLiteral("Orvane.conf")));
    StatusLine status(connection, messages);
    ErrorTrap trap(state.lastError, status);

    QPointer<NewVersionProgressBar> window = new NewVersionProgressBar(
        state.flags, state.preferences, paths, files, messages, launcher, settings, trap, nullptr);
    QElapsedTimer started;
    StatusShown statusShown(started);
    window->findChild<QLabel *>(QStringLiteral("lblStatus"))->installEventFilter(&statusShown);
    double cpuAtStart = 0;
    // Connected after the window's own handler, so this runs once the connection is under way.
    QObject::connect(window->findChild<QTimer *>(QStringLiteral("tmrBeginDownload")),
                     &QTimer::timeout, [&] {
                         started.start();
                         cpuAtStart = threadSeconds();
                     });
    QEventLoop loop;
    QObject::connect(window, &QDialog::finished, &loop, &QEventLoop::quit);
    window->open();
    loop.exec();
    const double cpuAtEnd = threadSeconds();
    delete window;

    Run run;
    run.transferSeconds = double(started.msecsTo(statusShown.ended)) / 1e3;
    run.cpuSeconds = cpuAtEnd - cpuAtStart;
    run.bytes = launcher.started.isEmpty() ? 0 : QFileInfo(paths.installerFile()).size();
    return run;
}

void InstallerDownloadAgainstCurl(benchmark::State &state, bool tls)
{
    QTemporaryDir folder;
    ServiceOptions options;
    options.port = 0;
    options.stateFolder = folder.filePath(QStringLiteral("state"));
    options.tokenKeyFile = QStringLiteral(QV3_KEY_PATH);
    options.updateSigningKeyFile = QStringLiteral(UPDATE_SIGNING_KEY_PATH);
    options.installerSize = installerSize;
    if (tls) {
        options.tlsCertificateFile = certificateFile;
        options.tlsKeyFile = QStringLiteral(TEST_TLS_DIR "/localhost-key.pem");
    }
    DemoService service(options);
    QString error;
    if (!service.start(error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const auto versionFile
        = httplib::Client("127.0.0.1", service.port()).Get("/monitor/version.txt");
    if (!versionFile || versionFile->status != 200) {
        state.SkipWithError("no version file");
        return;
    }
    const QByteArray versionLine = QByteArray::fromStdString(versionFile->body);
    const QString installerUrl
        = QString::fromLatin1(versionLine).section(QStringLiteral("||"), 1, 1);
    QDir(folder.path()).mkpath(QStringLiteral("app/Updates"));
    const QString appFolder = folder.filePath(QStringLiteral("app"));

    double throughputRatio = 0;
    double cpuRatio = 0;
    double cpuToCurl = 0;
    double orvaneMiBs = 0;
    double curlMiBs = 0;
    int runs = 0;
    for (auto _ : state) {
        const QString curlFile = folder.filePath(QStringLiteral("curl.bin"));
        const Run curl = runCurl(installerUrl, curlFile);
        const std::optional<double> verification = verificationSeconds(curlFile, versionLine);
        if (!verification) {
            state.SkipWithError("the offer's signature does not verify");
            return;
        }
        const double floorSeconds = curl.cpuSeconds + *verification;
        const Run window = runWindow(appFolder, versionLine);
        if (curl.bytes != installerSize || window.bytes != installerSize) {
            state.SkipWithError("a download did not complete");
            return;
        }
        const double mib = double(installerSize) / (1024 * 1024);
        curlMiBs += mib / curl.transferSeconds;
        orvaneMiBs += mib / window.transferSeconds;
        throughputRatio += curl.transferSeconds / window.transferSeconds;
        cpuRatio += window.cpuSeconds / floorSeconds;
        cpuToCurl += window.cpuSeconds / curl.cpuSeconds;
        ++runs;
    }
    state.counters["curl_MiB_s"] = curlMiBs / runs;
    state.counters["orvane_MiB_s"] = orvaneMiBs / runs;
    state.counters["throughput_ratio"] = throughputRatio / runs;
    state.counters["cpu_ratio"] = cpuRatio / runs;
    state.counters["cpu_to_curl_alone"] = cpuToCurl / runs;
}

BENCHMARK_CAPTURE(InstallerDownloadAgainstCurl, http, false)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InstallerDownloadAgainstCurl, https, true)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The download window trusts the test certificate as it would a system authority.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromPath(certificateFile));
    QSslConfiguration::setDefaultConfiguration(tls);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
