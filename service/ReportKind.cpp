/*
 * Holds the fixed list of report kinds, built once on the first call and shared by reference
 * afterwards.
 */
#include "ReportKind.h"

const std::vector<ReportKind> &standardReportKinds()
{
    // The bonds, currencies, commodities and technical files get their own desk in ReportContent;
    // the other four get the equity desk.
    static const std::vector<ReportKind> kinds = {
        {QStringLiteral("morning.asp"), QStringLiteral("Morning Market Brief")},
        {QStringLiteral("equities.asp"), QStringLiteral("Equity Strategy")},
        {QStringLiteral("bonds.asp"), QStringLiteral("Bond Market Outlook")},
        {QStringLiteral("currencies.asp"), QStringLiteral("Currency Watch")},
        {QStringLiteral("commodities.asp"), QStringLiteral("Commodities Review")},
        {QStringLiteral("technical.asp"), QStringLiteral("Technical Analysis")},
        {QStringLiteral("closing.asp"), QStringLiteral("Closing Bell Summary")},
        {QStringLiteral("weekend.asp"), QStringLiteral("Weekend Outlook")},
    };
    return kinds;
}
