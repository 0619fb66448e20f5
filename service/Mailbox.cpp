/*
 * Stores each message as a JSON file in the folder after checking three byte limits. keep builds
 * the JSON and checks its own size before taking the lock. Under the mutex it checks the sender's
 * total and the folder's total, which stored counts from the existing files on first use and keep
 * adds to after each write. All sizes are those of the JSON text, so the limits measure bytes on
 * disk.
 */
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
    // The size of this text is what the limits check and what the totals add.
    const QByteArray text = QJsonDocument(message).toJson();
    if (text.size() > MaxMessageBytes)
        return Outcome::TooLarge;

    // The quota checks, the naming, the write and the update of the totals all happen under one
    // lock, so two reports cannot both pass a nearly full quota.
    const std::lock_guard<std::mutex> lock(m_mutex);
    Stored &held = stored();
    if (held.bySender.value(sender) + text.size() > MaxSenderBytes)
        return Outcome::SenderFull;
    if (held.total + text.size() > MaxTotalBytes)
        return Outcome::Full;
    if (!QDir().mkpath(m_folder))
        return Outcome::NotWritten;
    // The name is the time to the millisecond plus a six-digit zero-padded sequence number, so two
    // names taken in the same millisecond still differ and sort by arrival within one run.
    const QString name = QStringLiteral("%1-%2.json")
                             .arg(now.toString(QStringLiteral("yyyyMMdd-HHmmsszzz")))
                             .arg(++m_sequence, 6, 10, QLatin1Char('0'));
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves no
    // partial message behind.
    QSaveFile file(QDir(m_folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return Outcome::NotWritten;
    held.total += text.size();
    held.bySender[sender] += text.size();
    return Outcome::Kept;
}

Mailbox::Stored &Mailbox::stored()
{
    if (!m_stored) {
        m_stored.emplace();
        // Every file counts toward the total, even one that cannot be opened; only files that can
        // be opened are charged to a sender, by the sender field in their JSON.
        for (const QFileInfo &info : QDir(m_folder).entryInfoList(QDir::Files)) {
            m_stored->total += info.size();
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly)) {
                // Reading at most MaxMessageBytes is enough for any file keep wrote, since keep
                // refuses larger messages.
                const QString sender = QJsonDocument::fromJson(file.read(MaxMessageBytes))
                                           .object()
                                           .value(QStringLiteral("sender"))
                                           .toString();
                m_stored->bySender[sender] += info.size();
            }
        }
    }
    return *m_stored;
}
