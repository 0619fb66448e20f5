#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Collects an HTTP response head that may arrive in any number of pieces, up to the blank line.
class ResponseHeadReader
{
public:
    enum class State { Collecting, Complete, TooLarge };

    // The most a head may hold, its blank line included, however its pieces arrive; a longer one
    // is refused rather than kept growing.
    static constexpr qsizetype headLimit = 64 * 1024;

    // Takes the next piece of the answer. Once the head is complete, whatever followed the blank
    // line is the first part of the body.
    State feed(const QByteArray &piece);

    State state() const { return m_state; }
    const QByteArray &head() const { return m_head; }
    const QByteArray &bodyStart() const { return m_bodyStart; }

private:
    void finish(qsizetype headEnd, qsizetype bodyOffset);

    State m_state = State::Collecting;
    QByteArray m_head;
    QByteArray m_bodyStart;
};

// What the program needs of a response head: the status code and the announced body length.
struct ResponseHead
{
    int status = 0;
    std::optional<qint64> contentLength;
    // Empty when the head is usable; otherwise why it is not, in plain words.
    QString problem;

    static ResponseHead parse(const QByteArray &head);
};
