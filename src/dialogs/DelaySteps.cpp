/*
 * Maps slider positions 0 to 7 to intervals and captions through one table indexed by position
 * minus FirstPosition. The static_assert keeps the table's length equal to that range.
 */
#include "dialogs/DelaySteps.h"

namespace DelaySteps {

namespace {

struct Row
{
    qint32 seconds;
    const char *caption;
};

const Row Rows[] = {
    { 60, "60 seconds." },   { 120, "2 minutes." },   { 300, "5 minutes." },
    { 600, "10 minutes." },  { 900, "15 minutes." },  { 1800, "30 minutes." },
    { 2700, "45 minutes." }, { 3600, "60 minutes." },
};

static_assert(sizeof Rows / sizeof Rows[0] == LastPosition - FirstPosition + 1);

Step step(int position)
{
    const Row &row = Rows[position - FirstPosition];
    return { position, row.seconds, QString::fromLatin1(row.caption) };
}

} // namespace

std::optional<Step> atPosition(int position)
{
    if (position < FirstPosition || position > LastPosition)
        return std::nullopt;
    return step(position);
}

std::optional<Step> forSeconds(qint32 seconds)
{
    // A linear search: 300 gives position 2, while 301 matches no row and gives nothing.
    for (int position = FirstPosition; position <= LastPosition; ++position) {
        if (Rows[position - FirstPosition].seconds == seconds)
            return step(position);
    }
    return std::nullopt;
}

} // namespace DelaySteps
