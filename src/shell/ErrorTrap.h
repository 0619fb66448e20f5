#pragma once

#include "shell/ErrorRecord.h"
#include "shell/RuntimeError.h"

#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class ErrorWindowOpener;
class StatusLine;

// The line number a routine is at, for the error report; 0 when the routine does not count.
using ErrorLine = qint32;

// The one way run-time errors are reported: record them, then open the error report window.
class ErrorTrap
{
public:
    ErrorTrap(ErrorRecord &record, StatusLine &status);

    void attachWindow(ErrorWindowOpener *window) { m_window = window; }

    // Records the error, opens the error report window without waiting, and carries on.
    void report(const QString &description, qint32 number, qint32 line, const QString &tag);

    // Runs a routine's body under its own error handler: any failure is reported with the
    // routine's tag and the line it had reached, and the routine returns its empty value.
    template<typename Body>
    auto trapErrors(const QString &tag, Body &&body) -> decltype(body(std::declval<ErrorLine &>()))
    {
        return trapErrors([&tag] { return tag; }, std::forward<Body>(body));
    }

    // The same for a routine whose tag also names what it was doing when it failed: the tag is
    // made at the failure.
    template<typename Body>
    auto trapErrors(const std::function<QString()> &tagAtFailure, Body &&body)
        -> decltype(body(std::declval<ErrorLine &>()))
    {
        using Result = decltype(body(std::declval<ErrorLine &>()));
        ErrorLine line = 0;
        try {
            return std::forward<Body>(body)(line);
        } catch (const std::exception &error) {
            reportException(error, line, tagAtFailure());
        }
        if constexpr (!std::is_void_v<Result>)
            return Result {};
    }

    // A run-time error with its own number; any other exception under the nearest classic one.
    void reportException(const std::exception &error, qint32 line, const QString &tag);

private:
    ErrorRecord &m_record;
    StatusLine &m_status;
    ErrorWindowOpener *m_window = nullptr;
};
