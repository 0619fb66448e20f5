#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <utility>

// The reports a catalogue file lists, read back from its text (Windows-1252, as the program
// reads it): for each day and page file, the title its header gives. Report pages and PDFs exist
// exactly for these.
class ReportIndex
{
public:
    void addCatalogue(const QByteArray &text);
    // The title of the report, when the catalogue lists it on that day.
    std::optional<QString> title(const QDate &date, const QString &fileName) const;
    bool isEmpty() const { return m_reports.empty(); }

private:
    std::map<std::pair<QDate, QString>, QString> m_reports;
};
