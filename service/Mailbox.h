#pragma once

#include <QString>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// A folder that keeps each message it is given as one JSON file: the time, the sender's address
// and the fields in the order given. File names sort by arrival. A message past MaxMessageBytes
// is refused, and so is every message once the folder holds MaxTotalBytes, so that anonymous
// senders cannot fill the disk.
class Mailbox
{
public:
    static constexpr qint64 MaxMessageBytes = 128 * 1024;
    static constexpr qint64 MaxTotalBytes = 4 * 1024 * 1024;

    explicit Mailbox(const QString &folder);

    enum class Outcome { Kept, TooLarge, Full, NotWritten };

    const QString &folder() const { return m_folder; }
    Outcome keep(const QString &sender, const std::vector<std::pair<QString, QString>> &fields);

private:
    qint64 storedBytes();

    const QString m_folder;
    std::mutex m_mutex;
    int m_sequence = 0;
    // What the folder holds, counted from the disk on first use.
    std::optional<qint64> m_stored;
};
