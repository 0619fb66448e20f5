#pragma once

#include <QDate>
#include <QString>

#include <vector>

// What a report says: made from its day, page file and title, so that the page and the PDF of a
// report, and every request for them, read alike.
struct ReportContent
{
    struct Figure
    {
        QString instrument;
        double close;
        double changePercent;
    };

    QString title;
    QDate date;
    QString headline;
    std::vector<QString> paragraphs;
    std::vector<Figure> figures;
    // The chart: a closing level per session over the last weeks.
    QString chartCaption;
    std::vector<double> chart;

    static ReportContent make(const QDate &date, const QString &fileName, const QString &title);

    // "Friday 05 November 2004"
    QString dateText() const;
};
