#pragma once

#include <QDate>

#include <string>

// The stock-analysis page: the day's ratings of a list of shares, with price targets.
class StockAnalysisPage
{
public:
    static std::string render(const QDate &date);
};
