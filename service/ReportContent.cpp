/*
 * Generates a report's invented content from its day and page file alone. A seed hashed from both
 * drives one generator, the file name picks a desk of instruments and sentences, and make draws
 * each instrument's close and change, then the chart, in a fixed order. Since nothing else feeds
 * the generator, the same report always yields the same figures, so the page and the PDF, which
 * both call make, agree. dateText formats the stored day.
 */
#include "ReportContent.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

struct Instrument
{
    const char *name;
    // The usual level, around which the day's close is drawn.
    double level;
};

struct Desk
{
    const char *prefix;
    std::vector<Instrument> instruments;
    std::vector<const char *> sentences;
};

// Sentences may name %1 (the first instrument), %2 (its change in percent) and %3 (the second
// instrument).
const std::vector<Desk> &desks()
{
    // make reads the first and the second instrument of a desk, so each desk needs at least two;
    // these have five.
    static const std::vector<Desk> all = {
        {"bonds",
         {{"Treasury 2-year yield", 4.6}, {"Treasury 10-year yield", 4.2},
          {"Bund 10-year yield", 2.4}, {"Gilt 10-year yield", 4.1},
          {"Investment-grade spread", 1.1}},
         {"Rates markets moved with conviction: the %1 changed by %2% on the session.",
          "Curve positioning remains the main theme, with the %3 lagging the front end.",
          "We keep a neutral duration stance until the next inflation print.",
          "Supply this week is heavy, and dealers have cut inventories ahead of it."}},
        {"currencies",
         {{"EUR/USD", 1.08}, {"USD/JPY", 151.3}, {"GBP/USD", 1.27}, {"AUD/USD", 0.66},
          {"USD/CHF", 0.88}},
         {"The dollar set the tone: %1 moved %2% as rate expectations shifted.",
          "Positioning data show investors adding to trades against the %3.",
          "Volatility stays low by historical standards, which favours carry strategies.",
          "We would fade sharp moves ahead of the central bank meetings."}},
        {"commodities",
         {{"Brent crude", 82.0}, {"WTI crude", 78.0}, {"Gold", 2030.0}, {"Copper", 8600.0},
          {"Wheat", 590.0}},
         {"%1 led the complex with a move of %2% as inventories surprised.",
          "Industrial metals tracked the growth outlook, with %3 holding its range.",
          "Producers have been active sellers into strength, capping rallies.",
          "Seasonal demand should support prices into the next quarter."}},
        {"technical",
         {{"Northgate 500", 5100.0}, {"Meridian Tech 100", 18000.0},
          {"Harbour Small Caps", 2050.0}, {"Eastline 225", 38000.0}, {"Continental 50", 4900.0}},
         {"The %1 closed %2% from its prior level and tests its 50-day average.",
          "Momentum indicators on the %3 have turned higher from oversold readings.",
          "Support and resistance levels in the table mark where we expect trading to pause.",
          "A close above the recent range would confirm the breakout."}},
    };
    return all;
}

// Page files that start with none of the prefixes above, such as morning.asp, closing.asp or
// equities.asp, fall back to this desk.
const Desk &equityDesk()
{
    static const Desk desk {
        "equities",
        {{"Northgate 500", 5100.0}, {"Meridian Tech 100", 18000.0},
         {"Harbour Small Caps", 2050.0}, {"Eastline 225", 38000.0}, {"Continental 50", 4900.0}},
        {"Stocks traded with a firm tone: the %1 changed by %2% on the day.",
         "Leadership rotated towards cyclicals, while the %3 lagged the broad market.",
         "Earnings revisions remain positive in financials and industrials.",
         "We keep a modest overweight in equities against bonds.",
         "Breadth improved through the session, a sign that the move is well supported."}};
    return desk;
}

const Desk &deskFor(const QString &fileName)
{
    // The first prefix that matches wins, so e.g. "bonds.asp" gets the bonds desk.
    for (const Desk &desk : desks()) {
        if (fileName.startsWith(QLatin1String(desk.prefix)))
            return desk;
    }
    return equityDesk();
}

// FNV-1a, so that the same report reads the same on every run and every platform.
std::uint32_t seedOf(const QDate &date, const QString &fileName)
{
    std::uint32_t hash = 2166136261u;
    // The ISO date and the file name are joined and hashed byte by byte in UTF-8, so e.g. the same
    // day with bonds.asp and with equities.asp seeds different numbers.
    for (const char byte : (date.toString(Qt::ISODate) + fileName).toUtf8()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return hash;
}

// A number in [low, high) from the generator; std distributions differ between libraries.
double between(std::mt19937 &generator, double low, double high)
{
    // The raw 32-bit draw divided by 2^32 lies in [0, 1), so e.g. a draw of half the range with
    // low 0.93 and high 1.07 gives 1.0.
    return low + (high - low) * (generator() / 4294967296.0);
}

} // namespace

ReportContent ReportContent::make(const QDate &date, const QString &fileName,
                                  const QString &title)
{
    std::mt19937 generator(seedOf(date, fileName));
    const Desk &desk = deskFor(fileName);

    ReportContent content;
    content.title = title;
    content.date = date;
    // Each instrument draws its close, then its change; adding or reordering draws shifts every
    // later number of every report.
    for (const Instrument &instrument : desk.instruments) {
        // The close lies within 7% either side of the usual level, e.g. 82.0 × 1.05 = 86.1 for the
        // crude line.
        const double close = instrument.level * between(generator, 0.93, 1.07);
        const double change = between(generator, -2.5, 2.5);
        content.figures.push_back(Figure {QString::fromLatin1(instrument.name), close, change});
    }
    const Figure &lead = content.figures.front();
    const QString changeText = QString::number(lead.changePercent, 'f', 2);
    // A change of -1.234 gives e.g. "EUR/USD down 1.23%": the sign becomes the word and the number
    // is shown without it, while changeText keeps the sign for the paragraphs.
    content.headline = QStringLiteral("%1 %2 %3%")
                           .arg(lead.instrument,
                                lead.changePercent >= 0 ? QStringLiteral("up")
                                                        : QStringLiteral("down"),
                                QString::number(std::abs(lead.changePercent), 'f', 2));
    for (const char *sentence : desk.sentences) {
        content.paragraphs.push_back(QString::fromLatin1(sentence)
                                         .replace(QLatin1String("%1"), lead.instrument)
                                         .replace(QLatin1String("%2"), changeText)
                                         .replace(QLatin1String("%3"), content.figures[1].instrument));
    }
    content.chartCaption = QStringLiteral("%1, last 20 sessions").arg(lead.instrument);
    // The walk runs back from the latest close, so the chart ends where the table says.
    double level = lead.close;
    content.chart.push_back(level);
    // Nineteen steps back give 20 points; each divides by one plus a move of up to 1.5%, undoing a
    // forward move of that size.
    for (int i = 0; i < 19; ++i) {
        level /= 1.0 + between(generator, -0.015, 0.015);
        content.chart.push_back(level);
    }
    // Reversing puts the oldest point first, so the series ends with the lead close.
    std::reverse(content.chart.begin(), content.chart.end());
    return content;
}

QString ReportContent::dateText() const
{
    // A fixed English locale keeps day and month names the same whatever the system locale is.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(date, QStringLiteral("dddd dd MMMM yyyy"));
}
