#pragma once

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>

// Faults armed for one address at a time, for fault tests of the client: answer 404, answer 500,
// drop the connection in the middle of the body, send the body in slow slices, or change one
// byte of it and nothing else.
class FaultInjector
{
public:
    enum class Mode { NotFound, ServerError, Drop, Drip, Tamper };

    static std::optional<Mode> modeFromName(const std::string &name);

    // times 0 arms the fault until it is cleared; dripIntervalMs is the pause between slices.
    void arm(const std::string &path, Mode mode, int times, int dripIntervalMs);
    void clear(const std::string &path);

    // Answers a request with an armed status fault; true when it did.
    bool answerWithStatusFault(const httplib::Request &request, httplib::Response &response);
    // Replaces a ready body by a dropped or dripping one when such a fault is armed.
    void applyBodyFault(const httplib::Request &request, httplib::Response &response);

    // Ends every slow answer at its next slice.
    void stop() { m_stopping = true; }

    static constexpr int DripSlices = 20;

private:
    struct Fault
    {
        Mode mode;
        int remaining; // 0: until cleared
        int dripIntervalMs;
    };
    std::optional<Fault> take(const std::string &path, bool bodyFault);
    static void tamperStreamed(httplib::Response &response);

    std::mutex m_mutex;
    std::map<std::string, Fault> m_faults;
    std::atomic<bool> m_stopping {false};
};
