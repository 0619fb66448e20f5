/*
 * Reads catalogue text into a map from day and page file to title. The header line's fields name
 * the kinds as "file,title" pairs, and each later line gives a day and the page files listed for
 * it.
 */
#include "ReportIndex.h"

#include "catalogue/Windows1252.h"

#include <QHash>
#include <QList>

namespace {

// Splits on "||" after dropping a trailing CR; "a||b||" gives a, b and an empty field, so the
// result is never empty.
QList<QByteArray> fieldsOf(QByteArray line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    QList<QByteArray> fields;
    qsizetype start = 0;
    qsizetype separator;
    while ((separator = line.indexOf("||", start)) >= 0) {
        fields.append(line.mid(start, separator - start));
        start = separator + 2;
    }
    fields.append(line.mid(start));
    return fields;
}

} // namespace

void ReportIndex::addCatalogue(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty())
        return;
    // The fields between the first and the last of each line count; the last one is never used.
    QHash<QString, QString> titles;
    const QList<QByteArray> header = fieldsOf(lines.first());
    for (qsizetype i = 1; i + 1 < header.size(); ++i) {
        const QList<QByteArray> parts = header[i].split(',');
        if (parts.size() >= 2)
            titles.insert(decodeWindows1252(parts[0]), decodeWindows1252(parts[1]));
    }
    for (qsizetype l = 1; l < lines.size(); ++l) {
        const QList<QByteArray> fields = fieldsOf(lines[l]);
        QByteArray dateField = fields.first();
        // Every 'W' is removed before the date is read as year/month/day; lines whose first field
        // is no date are skipped.
        const QDate date = QDate::fromString(QString::fromLatin1(dateField.replace('W', "")),
                                             QStringLiteral("yyyy/M/d"));
        if (!date.isValid())
            continue;
        for (qsizetype i = 1; i + 1 < fields.size(); ++i) {
            const QString fileName = decodeWindows1252(fields[i]);
            // Files absent from the header are ignored; a later catalogue overwrites the title of
            // the same day and file.
            if (const auto title = titles.constFind(fileName); title != titles.constEnd())
                m_reports[{ date, fileName }] = *title;
        }
    }
}

std::optional<QString> ReportIndex::title(const QDate &date, const QString &fileName) const
{
    const auto found = m_reports.find({ date, fileName });
    if (found == m_reports.end())
        return std::nullopt;
    return found->second;
}
