/*
 * Tests the apt repository that the service builds at its start from a folder of .deb files. Each
 * test makes real packages with dpkg-deb in that folder and then restarts the service with the
 * folder and a signing key. The Packages index, the Release file and the signed InRelease are then
 * fetched over HTTP and checked against the package bytes and against gpgv. A last test shows that
 * a stray or badly named file, or a wrong key, stops the start with an error naming that file.
 */
#include "ServiceFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <functional>

// The apt repository that the service makes at its start, read here as apt reads it; apt itself
// reads it in the packaging tests (apt-repository.sh).
namespace {

class AptRepositoryService : public ServiceFixture
{
protected:
    // A subfolder of the fixture's own folder, so every test begins without packages.
    QString repositoryFolder() const { return m_folder.filePath(QStringLiteral("repository")); }

    // A small package made with dpkg-deb in the repository folder; its bytes.
    QByteArray makePackage(const QString &name, const QString &version)
    {
        // Each package gets its own build tree so that two packages never share one
        // DEBIAN/control.
        const QString tree = m_folder.filePath(QStringLiteral("tree-") + name);
        QDir().mkpath(tree + QStringLiteral("/DEBIAN"));
        // dpkg-deb writes its output into the repository folder, so that folder must exist first.
        QDir().mkpath(repositoryFolder());
        QFile control(tree + QStringLiteral("/DEBIAN/control"));
        EXPECT_TRUE(control.open(QIODevice::WriteOnly));
        // The continuation line of Description starts with a space, as control files require.
        control.write(QStringLiteral("Package: %1\nVersion: %2\nArchitecture: all\n"
                                     "Maintainer: Test <test@example.org>\n"
                                     "Description: test package\n a package for tests\n\n")
                          .arg(name, version)
                          .toUtf8());
        control.close();
        // The file name follows name_version_all.deb; for example, "tool" at "1.0" gives
        // tool_1.0_all.deb.
        const QString file
            = QStringLiteral("%1/%2_%3_all.deb").arg(repositoryFolder(), name, version);
        QProcess dpkgDeb;
        // Standard output is thrown away; standard error is kept to explain a failing exit code.
        dpkgDeb.setStandardOutputFile(QProcess::nullDevice());
        // --root-owner-group makes the packaged files belong to root whatever user runs the test.
        dpkgDeb.start(
            QStringLiteral("dpkg-deb"),
            { QStringLiteral("--root-owner-group"), QStringLiteral("--build"), tree, file });
        EXPECT_TRUE(dpkgDeb.waitForFinished());
        EXPECT_EQ(dpkgDeb.exitCode(), 0) << dpkgDeb.readAllStandardError().toStdString();
        QFile built(file);
        EXPECT_TRUE(built.open(QIODevice::ReadOnly));
        // The bytes are returned so the test can compare them with what the service lists and
        // serves.
        return built.readAll();
    }

    // The signing key is a parameter so that one failing case can pass the public keyring instead.
    ServiceOptions repositoryOptions(const QString &signingKey
                                     = QStringLiteral(APT_SIGNING_KEY_PATH))
    {
        ServiceOptions options = defaultOptions();
        options.aptRepositoryFolder = repositoryFolder();
        options.aptSigningKeyFile = signingKey;
        return options;
    }
};

QByteArray sha256Hex(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

// The entry of Packages that names the file.
QString entryOf(const QString &packages, const QString &fileName)
{
    // Entries are parted by blank lines; matching the whole "\nFilename: name\n" field keeps a
    // name that is only a prefix of another from matching, and an empty string comes back when no
    // entry names the file.
    for (const QString &entry : packages.split(QStringLiteral("\n\n"))) {
        if (entry.contains(QStringLiteral("\nFilename: ") + fileName + QLatin1Char('\n')))
            return entry;
    }
    return {};
}

TEST_F(AptRepositoryService, ListsEveryPackageWithItsDigestUnderARelease)
{
    struct Package
    {
        QString name;
        QString version;
        QByteArray content;
    };
    QList<Package> listed { { QStringLiteral("orvane-tool"), QStringLiteral("2.0"), {} },
                            { QStringLiteral("orvane-data"), QStringLiteral("1.0"), {} } };
    for (Package &package : listed)
        package.content = makePackage(package.name, package.version);
    // The repository is built at the start, so the service is restarted only after the packages
    // exist.
    restart(repositoryOptions());

    // "./" is the distribution path of a flat repository, the layout the index is fetched from
    // here.
    const QString packages = QString::fromStdString(bodyOf(get("/apt/./Packages")));
    for (const Package &package : listed) {
        const QString fileName = QStringLiteral("%1_%2_all.deb").arg(package.name, package.version);
        SCOPED_TRACE(fileName.toStdString());
        const QString entry = entryOf(packages, fileName);
        ASSERT_FALSE(entry.isEmpty()) << packages.toStdString();
        EXPECT_TRUE(entry.startsWith(QStringLiteral("Package: ") + package.name + '\n'));
        EXPECT_TRUE(entry.contains(QStringLiteral("\nVersion: ") + package.version + '\n'));
        // Size is the byte count of the .deb, compared with the bytes dpkg-deb produced.
        EXPECT_TRUE(entry.contains(QStringLiteral("\nSize: %1\n").arg(package.content.size())));
        EXPECT_TRUE(entry.contains(QStringLiteral("\nSHA256: ")
                                   + QString::fromLatin1(sha256Hex(package.content))));
        EXPECT_EQ(QByteArray::fromStdString(bodyOf(get("/apt/" + fileName.toStdString()))),
                  package.content);
    }
    // Entries are parted by one blank line, none inside an entry.
    EXPECT_EQ(packages.count(QStringLiteral("\n\n")), listed.size() - 1) << packages.toStdString();

    // Release must list the index as " <sha256> <size> Packages", worked out here from the bytes
    // actually served.
    const std::string release = bodyOf(get("/apt/./Release"));
    const QByteArray packagesBytes = packages.toUtf8();
    EXPECT_NE(release.find(" " + sha256Hex(packagesBytes).toStdString() + " "
                           + std::to_string(packagesBytes.size()) + " Packages\n"),
              std::string::npos)
        << release;
    // Only the uncompressed index is served.
    EXPECT_EQ(get("/apt/./Packages.xz")->status, 404);
}

TEST_F(AptRepositoryService, SignsTheReleaseWithTheGivenKey)
{
    makePackage(QStringLiteral("orvane-tool"), QStringLiteral("2.0"));
    restart(repositoryOptions());
    const std::string release = bodyOf(get("/apt/./Release"));
    const std::string inRelease = bodyOf(get("/apt/./InRelease"));

    // gpgv, as apt runs it, checks the signature with the public keyring alone and gives back
    // what was signed.
    QProcess gpgv;
    // gpgv reads the signed text from standard input, and "--output -" writes what was signed to
    // standard output.
    gpgv.start(QStringLiteral("gpgv"),
               { QStringLiteral("--keyring"), QStringLiteral(ARCHIVE_KEYRING_PATH),
                 QStringLiteral("--output"), QStringLiteral("-") });
    ASSERT_TRUE(gpgv.waitForStarted());
    gpgv.write(QByteArray::fromStdString(inRelease));
    // Closing the write channel gives gpgv the end of its input; without it gpgv would wait until
    // the timeout.
    gpgv.closeWriteChannel();
    ASSERT_TRUE(gpgv.waitForFinished());
    EXPECT_EQ(gpgv.exitCode(), 0) << gpgv.readAllStandardError().toStdString();
    // The signed content must equal Release byte for byte, so InRelease signs the very index that
    // Release describes.
    EXPECT_EQ(gpgv.readAllStandardOutput().toStdString(), release);
}

// Whatever the repository could not list or serve stops the start with an error that names the
// file: a .deb that is no package, no regular file, or whose name "Packages" cannot carry (a
// line end would add a field to the signed index) or the service's addresses do not answer.
TEST_F(AptRepositoryService, DoesNotStartWithAPackageItCannotServeOrNoSecretKey)
{
    struct Case
    {
        const char *what;
        // Sets up the stray .deb beside a good package; none when empty.
        std::function<void(const QString &name, const QByteArray &goodPackage)> putStray;
        QString strayName;
        QString signingKey;
        // The start's error names the file at fault.
        QString named;
    };
    // With a null content the stray gets the good package's bytes, so the name cases fail for
    // their name alone.
    const auto writeStray = [this](const QByteArray &content) {
        return [this, content](const QString &name, const QByteArray &goodPackage) {
            QFile stray(repositoryFolder() + QLatin1Char('/') + name);
            ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
            stray.write(content.isNull() ? goodPackage : content);
        };
    };
    const Case cases[] = {
        { "a .deb that is no package", writeStray("not a package"),
          QStringLiteral("stray_1.0_all.deb"), QStringLiteral(APT_SIGNING_KEY_PATH),
          QStringLiteral("stray_1.0_all.deb") },
        { "a .deb that is a link to a device",
          [this](const QString &name, const QByteArray &) {
              // A link to /dev/zero is a .deb that is no regular file.
              ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"),
                                      repositoryFolder() + QLatin1Char('/') + name));
          },
          QStringLiteral("zeros_1.0_all.deb"), QStringLiteral(APT_SIGNING_KEY_PATH),
          QStringLiteral("zeros_1.0_all.deb") },
        { "a name with a line end", writeStray(QByteArray()),
          QStringLiteral("tool_1.0_all.deb\nSHA256: 00.deb"), QStringLiteral(APT_SIGNING_KEY_PATH),
          QStringLiteral("tool_1.0_all.deb\nSHA256: 00.deb") },
        { "a name with a space", writeStray(QByteArray()), QStringLiteral("tool 1.0_all.deb"),
          QStringLiteral(APT_SIGNING_KEY_PATH), QStringLiteral("tool 1.0_all.deb") },
        { "a name that starts with a dash", writeStray(QByteArray()),
          QStringLiteral("-tool_1.0_all.deb"), QStringLiteral(APT_SIGNING_KEY_PATH),
          QStringLiteral("-tool_1.0_all.deb") },
        { "the public keyring in place of the secret key",
          {},
          QString(),
          QStringLiteral(ARCHIVE_KEYRING_PATH),
          QStringLiteral(ARCHIVE_KEYRING_PATH) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is cleared each round so one case's stray never reaches the next.
        QDir(repositoryFolder()).removeRecursively();
        const QByteArray goodPackage
            = makePackage(QStringLiteral("orvane-tool"), QStringLiteral("2.0"));
        // The keyring case has no stray; only its key is wrong.
        if (c.putStray)
            c.putStray(c.strayName, goodPackage);
        // The service is made directly rather than restarted because its start is expected to
        // fail, and the failure text is returned through error.
        m_service = std::make_unique<DemoService>(repositoryOptions(c.signingKey));
        QString error;
        EXPECT_FALSE(m_service->start(error));
        EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
    }
}

} // namespace
