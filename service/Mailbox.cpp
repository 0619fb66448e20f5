#include "Mailbox.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

Mailbox::Mailbox(const QString &folder)
    : m_folder(folder)
{
}

Mailbox::Outcome Mailbox::keep(const QString &sender,
                               const std::vector<std::pair<QString, QString>> &fields)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonArray list;
    for (const auto &[name, value] : fields)
        list.append(
            QJsonObject { { QStringLiteral("name"), name }, { QStringLiteral("value"), value } });
    const QJsonObject message { { QStringLiteral("time"), now.toString(Qt::ISODateWithMs) },
                                { QStringLiteral("sender"), sender },
                                { QStringLiteral("fields"), list } };
    const QByteArray text = QJsonDocument(message).toJson();
    if (text.size() > MaxMessageBytes)
        return Outcome::TooLarge;

    const std::lock_guard<std::mutex> lock(m_mutex);
    if (storedBytes() + text.size() > MaxTotalBytes)
        return Outcome::Full;
    if (!QDir().mkpath(m_folder))
        return Outcome::NotWritten;
    const QString name = QStringLiteral("%1-%2.json")
                             .arg(now.toString(QStringLiteral("yyyyMMdd-HHmmsszzz")))
                             .arg(++m_sequence, 6, 10, QLatin1Char('0'));
    QSaveFile file(QDir(m_folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return Outcome::NotWritten;
    *m_stored += text.size();
    return Outcome::Kept;
}

qint64 Mailbox::storedBytes()
{
    if (!m_stored) {
        qint64 total = 0;
        for (const QFileInfo &file : QDir(m_folder).entryInfoList(QDir::Files))
            total += file.size();
        m_stored = total;
    }
    return *m_stored;
}
