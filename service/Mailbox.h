#pragma once

#include <QString>

#include <atomic>
#include <utility>
#include <vector>

// A folder that keeps each message it is given as one JSON file: the time, the sender's address
// and the fields in the order given. File names sort by arrival.
class Mailbox
{
public:
    explicit Mailbox(const QString &folder);

    const QString &folder() const { return m_folder; }
    // False when the file cannot be written.
    bool keep(const QString &sender, const std::vector<std::pair<QString, QString>> &fields);

private:
    const QString m_folder;
    std::atomic<int> m_sequence {0};
};
