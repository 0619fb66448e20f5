/*
 * Holds faults armed for request paths and applies them in two phases. answerWithStatusFault runs
 * before a request is answered and uses up 404 or 500 faults. applyBodyFault runs on a finished
 * response and uses up drop, drip or tamper faults. Both go through take, which finds the path's
 * fault under the mutex, checks that its kind fits the phase and counts down its uses. Drop and
 * drip replace the body with a content provider over a shared copy, and tamper flips one byte in
 * place or in the stream; stop sets a flag that the drip provider checks before each slice.
 */
#include "FaultInjector.h"

#include "Replies.h"

#include <chrono>
#include <memory>
#include <thread>

// Maps the names that a control request uses to modes; any other text gives nothing.
std::optional<FaultInjector::Mode> FaultInjector::modeFromName(const std::string &name)
{
    if (name == "404")
        return Mode::NotFound;
    if (name == "500")
        return Mode::ServerError;
    if (name == "drop")
        return Mode::Drop;
    if (name == "drip")
        return Mode::Drip;
    if (name == "tamper")
        return Mode::Tamper;
    return std::nullopt;
}

void FaultInjector::arm(const std::string &path, Mode mode, int times, int dripIntervalMs)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Arming a path that is already armed replaces its earlier fault and count.
    m_faults[path] = Fault {mode, times, dripIntervalMs};
}

void FaultInjector::clear(const std::string &path)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.erase(path);
}

std::optional<FaultInjector::Fault> FaultInjector::take(const std::string &path, bool bodyFault)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_faults.find(path);
    if (found == m_faults.end())
        return std::nullopt;
    // A status fault fits only the status phase and a body fault only the body phase; on a
    // mismatch the fault stays armed and its count is not touched.
    const bool isBodyFault = found->second.mode != Mode::NotFound
        && found->second.mode != Mode::ServerError;
    if (isBodyFault != bodyFault)
        return std::nullopt;
    const Fault fault = found->second;
    // A count of 1 is the last use, so the fault is erased, and a count above 1 goes down by one;
    // 0 (until cleared) and any negative count leave the fault armed unchanged.
    if (fault.remaining == 1)
        m_faults.erase(found);
    else if (fault.remaining > 1)
        --found->second.remaining;
    return fault;
}

bool FaultInjector::answerWithStatusFault(const httplib::Request &request,
                                          httplib::Response &response)
{
    const auto fault = take(request.path, false);
    if (!fault)
        return false;
    if (fault->mode == Mode::NotFound)
        Replies::notFound(response);
    else
        Replies::page(response, 500, Replies::statusText(500),
                      QStringLiteral("The service failed to answer this request."));
    return true;
}

// One byte in the middle of a body streamed from a provider, turned as the tamper fault turns it.
void FaultInjector::tamperStreamed(httplib::Response &response)
{
    // The position comes from the announced length: 1001 bytes gives byte 500.
    const std::size_t middle = response.content_length_ / 2;
    response.content_provider_
        = [inner = std::move(response.content_provider_),
           middle](std::size_t offset, std::size_t length, httplib::DataSink &sink) {
              // relay passes each piece on to the real sink, flipping the middle byte first when
              // the piece spans it.
              httplib::DataSink relay;
              // at holds the body offset of the next piece, and the relay refers to it; it lives
              // for one call of the provider, which is as long as the relay is used.
              std::size_t at = offset;
              relay.write = [&sink, &at, middle](const char *data, std::size_t size) {
                  std::string piece(data, size);
                  // For a piece at offset 480 with size 40, middle 500 falls inside it, so index
                  // 20 of the piece is flipped.
                  if (at <= middle && middle < at + size)
                      piece[middle - at] ^= 0x20;
                  at += size;
                  // The copy in piece is written with the original size, and the provider's own
                  // data is left untouched.
                  return sink.write(piece.data(), size);
              };
              relay.is_writable = sink.is_writable;
              relay.done = sink.done;
              return inner(offset, length, relay);
          };
}

void FaultInjector::applyBodyFault(const httplib::Request &request, httplib::Response &response)
{
    // A body streamed from the disk (an apt package) takes the tamper fault only.
    const bool streamed = response.body.empty() && response.content_provider_
        && !response.is_chunked_content_provider_;
    // An empty body with no plain provider, such as a chunked one, is left alone, and its armed
    // fault is not used up.
    if (response.body.empty() && !streamed)
        return;
    const auto fault = take(request.path, true);
    if (!fault)
        return;
    if (streamed) {
        if (fault->mode == Mode::Tamper)
            tamperStreamed(response);
        return;
    }
    if (fault->mode == Mode::Tamper) {
        // Same length and type: only a digest of the body can tell.
        response.body[response.body.size() / 2] ^= 0x20;
        return;
    }
    // The body moves into a shared string so that every call of the provider can still reach it
    // after the response's own body is cleared.
    auto body = std::make_shared<std::string>(std::move(response.body));
    response.body.clear();
    const std::string contentType = response.get_header_value("Content-Type");
    response.headers.erase("Content-Type");
    response.headers.erase("Content-Length");
    // The full length is announced even for drop, so the client is promised more bytes than it
    // gets.
    response.set_header("Content-Length", std::to_string(body->size()));

    if (fault->mode == Mode::Drop) {
        // Half the body, then the connection ends although more was announced.
        response.set_content_provider(
            body->size(), contentType,
            [body](std::size_t offset, std::size_t, httplib::DataSink &sink) {
                // The provider is called with the offset reached so far: the first call writes up
                // to half, for example 500 of 1000 bytes.
                const std::size_t half = body->size() / 2;
                if (offset < half)
                    sink.write(body->data() + offset, half - offset);
                // Returning false ends the transfer at that point, short of the announced length.
                return false;
            });
        return;
    }
    // Adding one byte makes twenty slices always cover the body: 1000 bytes give 51-byte slices,
    // so the twentieth slice carries the last 31 bytes, and a body under 20 bytes goes out one
    // byte at a time.
    const std::size_t slice = body->size() / DripSlices + 1;
    const int interval = fault->dripIntervalMs;
    response.set_content_provider(
        body->size(), contentType,
        [this, body, slice, interval](std::size_t offset, std::size_t, httplib::DataSink &sink) {
            // There is no pause before the first slice; each later slice waits the armed interval.
            if (offset > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(interval));
            // The flag is checked after the pause, so stop ends a dripping answer within one
            // interval.
            if (m_stopping)
                return false;
            // min trims the last slice to the bytes that remain.
            sink.write(body->data() + offset, std::min(slice, body->size() - offset));
            return true;
        });
}
