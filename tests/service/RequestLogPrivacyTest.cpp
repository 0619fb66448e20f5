#include "RequestLog.h"
#include "ServiceFixture.h"

#include <QFile>
#include <sys/stat.h>

namespace {

using RequestLogPrivacy = ServiceFixture;

unsigned permissionsOf(const QString &path)
{
    struct stat status
    {
    };
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

TEST_F(RequestLogPrivacy, OnlyTheOwnerReadsTheLogAndTokensAndGrantsAppearShortened)
{
    const QString log = m_folder.filePath(QStringLiteral("requests.log"));
    EXPECT_EQ(permissionsOf(log), 0600u);
    ASSERT_EQ(chmod(QFile::encodeName(log).constData(), 0644), 0);
    restart(defaultOptions());
    EXPECT_EQ(permissionsOf(log), 0600u) << "a log left readable by others is closed to them";

    const std::string pageToken = this->pageToken(DemoEmail, DemoPassword);
    ASSERT_EQ(get("/monitor/StockServicePage_Redirect.asp?e=" + pageToken)->status, 200);
    const std::string pdfPath = recentReportFolder() + "morning.PDF";
    const std::string pdfToken = this->pdfToken(DemoEmail, DemoPassword, baseUrl() + pdfPath);
    const auto check = get("/monitor/DB_PDFcheckaccess.asp?e=" + pdfToken);
    ASSERT_TRUE(check);
    const std::string grant = cookieSetBy(check);
    ASSERT_EQ(client().Get(pdfPath.c_str(), { { "Cookie", grant } })->status, 200);

    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    const std::string grantValue = grant.substr(grant.find('=') + 1);
    for (const std::string &secret : { pageToken, pdfToken, grantValue }) {
        EXPECT_EQ(text.find(secret), std::string::npos);
        EXPECT_NE(text.find(secret.substr(0, RequestLog::SecretDigits)), std::string::npos);
    }
}

} // namespace
