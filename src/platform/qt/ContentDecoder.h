#pragma once

#include <QByteArray>
#include <memory>

struct z_stream_s;

// Turns an answer's body, as it arrives, into the content it carries, by its Content-Encoding:
// none, gzip or deflate. A compressed body must end exactly where its compressed stream ends, so
// a body cut short, or one with bytes after that end, is not whole. Content past `sizeLimit`
// bytes fails too, however little the body on the wire.
class ContentDecoder
{
public:
    // The encodings it decodes, as a request's Accept-Encoding value.
    static QByteArray acceptedEncodings();

    ContentDecoder(const QByteArray &contentEncoding, qint64 sizeLimit);
    ~ContentDecoder();
    ContentDecoder(const ContentDecoder &) = delete;
    ContentDecoder &operator=(const ContentDecoder &) = delete;

    // The content that the next part of the body carries; nothing once the body has failed.
    QByteArray decode(const QByteArray &body);
    bool failed() const { return m_failed; }
    // Whether it failed for passing the size limit.
    bool tooLarge() const { return m_decoded > m_sizeLimit; }
    // Whether the body so far is whole: nothing failed and a compressed stream has ended.
    bool complete() const;

private:
    QByteArray inflateMore(const QByteArray &body);

    qint64 m_sizeLimit;
    qint64 m_decoded = 0;
    bool m_failed = false;
    bool m_streamEnded = false;
    // Set for a compressed body only.
    std::unique_ptr<z_stream_s> m_stream;
};
