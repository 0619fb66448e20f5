#pragma once

#include <QHash>
#include <QString>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// A folder that keeps each message it is given as one JSON file: the time, the sender's address
// and the fields in the order given. File names sort by arrival. A message past MaxMessageBytes
// is refused, so is a message that would take its sender's address past MaxSenderBytes (one
// client cannot take the room of all), and so is every message once the folder holds
// MaxTotalBytes, so that anonymous senders cannot fill the disk.
class Mailbox
{
public:
    static constexpr qint64 MaxMessageBytes = 128 * 1024;
    static constexpr qint64 MaxSenderBytes = 512 * 1024;
    static constexpr qint64 MaxTotalBytes = 4 * 1024 * 1024;

    explicit Mailbox(const QString &folder);

    // SenderFull: the sender's address has used its share; Full: the folder is full.
    enum class Outcome { Kept, TooLarge, SenderFull, Full, NotWritten };

    const QString &folder() const { return m_folder; }
    Outcome keep(const QString &sender, const std::vector<std::pair<QString, QString>> &fields);

private:
    struct Stored
    {
        qint64 total = 0;
        QHash<QString, qint64> bySender;
    };
    Stored &stored();

    const QString m_folder;
    std::mutex m_mutex;
    int m_sequence = 0;
    // What the folder holds, in all and from each sender, counted from the disk on first use.
    std::optional<Stored> m_stored;
};
