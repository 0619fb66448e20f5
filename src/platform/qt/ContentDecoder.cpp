#include "platform/qt/ContentDecoder.h"

#include <zlib.h>

namespace {

constexpr int outputStep = 64 * 1024;

} // namespace

QByteArray ContentDecoder::acceptedEncodings()
{
    return QByteArrayLiteral("gzip, deflate");
}

ContentDecoder::ContentDecoder(const QByteArray &contentEncoding, qint64 sizeLimit)
    : m_sizeLimit(sizeLimit)
{
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    if (encoding.isEmpty() || encoding == "identity")
        return;
    if (encoding != "gzip" && encoding != "x-gzip" && encoding != "deflate") {
        m_failed = true;
        return;
    }
    m_stream = std::make_unique<z_stream_s>();
    // 32 on top of the window bits reads either header, gzip or zlib, as servers send both.
    m_failed = inflateInit2(m_stream.get(), MAX_WBITS + 32) != Z_OK;
    if (m_failed)
        m_stream.reset();
}

ContentDecoder::~ContentDecoder()
{
    if (m_stream)
        inflateEnd(m_stream.get());
}

QByteArray ContentDecoder::decode(const QByteArray &body)
{
    if (m_failed)
        return QByteArray();
    QByteArray content = m_stream ? inflateMore(body) : body;
    m_decoded += content.size();
    m_failed = m_failed || m_decoded > m_sizeLimit;
    return m_failed ? QByteArray() : content;
}

bool ContentDecoder::complete() const
{
    return !m_failed && (!m_stream || m_streamEnded);
}

QByteArray ContentDecoder::inflateMore(const QByteArray &body)
{
    if (body.isEmpty())
        return QByteArray();
    // Bytes after the end of the compressed stream do not belong to the content.
    if (m_streamEnded) {
        m_failed = true;
        return QByteArray();
    }
    QByteArray content;
    m_stream->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.constData()));
    m_stream->avail_in = uInt(body.size());
    // A step at a time, so that a small body that expands hugely stops at the limit.
    do {
        const qsizetype start = content.size();
        content.resize(start + outputStep);
        m_stream->next_out = reinterpret_cast<Bytef *>(content.data() + start);
        m_stream->avail_out = outputStep;
        const int result = inflate(m_stream.get(), Z_NO_FLUSH);
        content.resize(start + outputStep - qsizetype(m_stream->avail_out));
        if (result == Z_STREAM_END) {
            m_streamEnded = true;
            m_failed = m_stream->avail_in > 0;
        } else if (result != Z_OK && result != Z_BUF_ERROR) {
            m_failed = true;
        }
    } while (!m_failed && !m_streamEnded && m_stream->avail_out == 0
             && m_decoded + content.size() <= m_sizeLimit);
    return content;
}
