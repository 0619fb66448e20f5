/*
 * Builds the stock-analysis page for a date. A Mersenne Twister seeded with the date's Julian day
 * draws each share's price and target, so the same date gives the same table on every run. Each
 * rating follows from how far the target lies from the price. The rows and the date, spelled in US
 * English, form a body that HtmlPage::render wraps under the page title.
 */
#include "StockAnalysisPage.h"

#include "HtmlPage.h"

#include <QLocale>

#include <random>

std::string StockAnalysisPage::render(const QDate &date)
{
    static const char *const Shares[] = {"Aldmoor Industries", "Brightwater Energy",
                                         "Calder Pharmaceuticals", "Dunmore Bank",
                                         "Eskdale Retail", "Fairholm Logistics",
                                         "Glenrock Mining", "Hartfield Software"};
    static const char *const Ratings[] = {"Buy", "Hold", "Sell"};
    // std::mt19937's sequence is fixed by the C++ standard, so a given seed yields the same
    // numbers on every platform.
    std::mt19937 generator(static_cast<unsigned>(date.toJulianDay()));

    QString rows;
    // Each share takes two draws, price then target, in the array's order; adding, removing or
    // reordering shares shifts the numbers of every later share.
    for (const char *share : Shares) {
        // 0 to 39999 hundredths plus 10 gives a price from 10.00 to 409.99.
        const double price = 10.0 + (generator() % 40000) / 100.0;
        // The factor runs from 0.85 to 1.24, so the target lies between 15% below and 24% above
        // the price.
        const double target = price * (0.85 + (generator() % 40) / 100.0);
        // Above 8% up is Buy, more than 5% down is Sell, else Hold; with a price of 100, 110 is
        // Buy, 94 is Sell and 100 is Hold.
        const char *rating = target > price * 1.08 ? Ratings[0]
            : target < price * 0.95                ? Ratings[2]
                                                   : Ratings[1];
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\n")
                    .arg(QString::fromLatin1(share), QString::fromLatin1(rating),
                         QString::number(price, 'f', 2), QString::number(target, 'f', 2));
    }
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString body
        = QStringLiteral(
              "<h1>Stock Analysis</h1>\n<p class=\"date\">%1</p>\n"
              "<p>Our analysts' current view on the shares we cover. Ratings look twelve months "
              "ahead; targets are in the share's trading currency.</p>\n"
              "<table>\n<tr><th>Share</th><th>Rating</th><th>Price</th><th>Target</th></tr>\n"
              "%2</table>\n")
              .arg(english.toString(date, QStringLiteral("dddd dd MMMM yyyy")), rows);
    return HtmlPage::render(QStringLiteral("Stock Analysis"), body);
}
