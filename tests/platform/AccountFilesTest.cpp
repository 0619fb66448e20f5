#include "CountingErrorWindow.h"
#include "FakeConnectionState.h"
#include "FakeMessageBox.h"
#include "MemoryCredentialStore.h"
#include "platform/qt/QtSettingsStore.h"
#include "shell/AccountStore.h"
#include "shell/ErrorRecord.h"
#include "shell/ErrorTrap.h"
#include "shell/StatusLine.h"

#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Saving an account through the real settings store leaves no trace of the password in any
// file under the user's config folder.
TEST(AccountFiles, PasswordNeverReachesTheConfigFolder)
{
    QTemporaryDir configFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configFolder.path());

    for (const bool keychainAvailable : { true, false }) {
        QtSettingsStore settings;
        MemoryCredentialStore credentials;
        credentials.available = keychainAvailable;
        FakeMessageBox messages;
        FakeConnectionState connection;
        StatusLine status(connection, messages);
        ErrorRecord record;
        ErrorTrap trap(record, status);
        AccountStore accounts(settings, credentials, messages, trap);

        const QString password = QStringLiteral("Tr0ub4dor&3-%1").arg(keychainAvailable);
        bool stored = false;
        accounts.writeAccount({ QStringLiteral("Ada"), QStringLiteral("Lovelace"),
                                QStringLiteral("ada@example.com"), password },
                              QStringLiteral("UserSaveSettings"), [&](bool ok) { stored = ok; });
        ASSERT_TRUE(stored);
        UserAccount loaded;
        accounts.loadAccount(loaded);
        EXPECT_EQ(loaded.Password, password);

        int files = 0;
        QDirIterator it(configFolder.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            ++files;
            EXPECT_FALSE(content.contains(password.toUtf8())) << qPrintable(file.fileName());
            EXPECT_TRUE(content.contains("ada@example.com"));
        }
        EXPECT_GE(files, 1);
    }
}

} // namespace
