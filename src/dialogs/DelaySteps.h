#pragma once

#include <QString>
#include <optional>

// The eight check intervals the Options dialog's slider offers, by slider position.
namespace DelaySteps {

struct Step
{
    int position;
    qint32 seconds;
    QString caption;
};

inline constexpr int FirstPosition = 0;
inline constexpr int LastPosition = 7;

// The step at a slider position; nothing outside 0 to 7.
std::optional<Step> atPosition(int position);
// The step of an interval; nothing when the interval is none of the eight.
std::optional<Step> forSeconds(qint32 seconds);

} // namespace DelaySteps
