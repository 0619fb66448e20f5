// Sends arbitrary bytes to the demo service's connection stream as a client would, then closes:
// the stream reads the request head (line, fields, the target with its query kept whole) and
// hands the library the rest. A crash, undefined behaviour or an exception is a finding; a head
// that is refused is not.

#include "ConnectionStream.h"

#include <cstddef>
#include <cstdint>
#include <sys/socket.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // All of it must fit in the socket's buffer, as nothing reads while it is written.
    if (size > 64 * 1024)
        return 0;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        return 0;
    const int buffer = 256 * 1024;
    ::setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    ::setsockopt(ends[1], SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    if (size > 0 && ::send(ends[0], data, size, MSG_DONTWAIT | MSG_NOSIGNAL) != ssize_t(size)) {
        ::close(ends[0]);
        ::close(ends[1]);
        return 0;
    }
    ::shutdown(ends[0], SHUT_WR);
    {
        ConnectionStream stream(ends[1], 1000, 1000);
        if (stream.readRequestHead(8192, 64 * 1024) == ConnectionStream::RequestHead::Read) {
            char rest[4096];
            while (stream.read(rest, sizeof rest) > 0) { }
        }
    }
    ::close(ends[0]);
    ::close(ends[1]);
    return 0;
}
