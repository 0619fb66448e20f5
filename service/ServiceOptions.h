#pragma once

#include <QString>

// How the demo service runs; the defaults are those of its command line.
struct ServiceOptions
{
    QString bindAddress = QStringLiteral("127.0.0.1");
    // 0 lets the system choose a free port.
    int port = 8750;
    // Catalogue, announcement and version files that replace the generated ones.
    QString dataFolder;
    // One JSON line per request; empty keeps no log.
    QString logFile;
    // Publishes a report this often; 0 never.
    int publishEverySeconds = 0;
    // The key file shared with the token component.
    QString tokenKeyFile;
    // Accounts, error reports and messages.
    QString stateFolder;
    // The version of Orvane offered in the version file.
    QString offeredVersion = QStringLiteral("1.10.1001");
    // The installer's size in bytes: its script is padded with comment lines up to this size.
    // Smaller sizes give the bare script.
    qint64 installerSize = 0;
    // Scheme, host and port by which clients reach the service: the installer address, the
    // address that the PDF access check sends clients on to, and the one web origin that the
    // admin addresses accept. Empty means http://<bind address>:<port>, with 127.0.0.1 for an
    // any-address bind.
    QString publicUrl;
    // The publisher's Ed25519 private key (PEM) that signs the version file; empty leaves
    // offers unsigned.
    QString updateSigningKeyFile;
    // With a certificate and its key (PEM), the installer is also served over TLS on tlsPort
    // (0: any free port), and the version file names its "https://" address.
    QString tlsCertificateFile;
    QString tlsKeyFile;
    int tlsPort = 0;
    // With a folder and an ASCII-armoured OpenPGP secret key, every .deb in the folder is served
    // as a signed apt repository, made when the service starts.
    QString aptRepositoryFolder;
    QString aptSigningKeyFile;
};
