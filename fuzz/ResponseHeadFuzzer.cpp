// Reads arbitrary bytes as the installer download's answer, the way the update downloader does:
// in pieces of varying size until the head is complete or too large, then the head's status and
// length. A crash, undefined behaviour, an exception, a head past the limit or a negative length is
// a finding.

#include "update/ResponseHead.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte sets the size of the pieces the rest arrives in.
    const qsizetype piece = qsizetype(data[0]) + 1;
    const QByteArray answer
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    ResponseHeadReader reader;
    for (qsizetype at = 0;
         at < answer.size() && reader.state() == ResponseHeadReader::State::Collecting; at += piece)
        reader.feed(answer.mid(at, piece));
    if (reader.state() != ResponseHeadReader::State::Complete)
        return 0;
    if (reader.head().size() > ResponseHeadReader::headLimit)
        __builtin_trap();
    const ResponseHead head = ResponseHead::parse(reader.head());
    if (head.contentLength && *head.contentLength < 0)
        __builtin_trap();
    return 0;
}
