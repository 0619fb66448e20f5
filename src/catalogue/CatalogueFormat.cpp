/*
 * Parses catalogue lines: the header into report kinds, each day line into date parts and items,
 * and matches a day's items against the report-kind table. Fields are cut at "||", and each header
 * kind is a "file,title" pair. Malformed header or day lines throw run-time errors.
 */
#include "catalogue/CatalogueFormat.h"

#include "shell/ErrorNumbers.h"
#include "shell/RuntimeError.h"

namespace {

const QString fieldSeparator = QStringLiteral("||");
const QString stockAnalysisMarker = QStringLiteral("STOCK_ANALYSIS");
const QString reportPageExtension = QStringLiteral(".asp");

// The number written with the given count of ASCII digits, or -1.
int readNumber(QStringView digits, int shortest, int longest)
{
    // The length is checked first, so the value stays small and cannot overflow: "11" allowed 1 to
    // 2 digits gives 11, while "123" gives -1.
    if (digits.size() < shortest || digits.size() > longest)
        return -1;
    int value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Never stops the resolving and keeps every entry found, for the list form of ResolveDayReports.
struct EntryCollector
{
    bool beforeItem() { return true; }
    void reportFound(const ReportKind &entry) { entries.append(entry); }

    QList<ReportKind> entries;
};

} // namespace

QDate readCatalogueDate(QStringView text)
{
    // Exactly two slashes are required: a third one, or fewer than two, gives an invalid date
    // before any number is read.
    const qsizetype first = text.indexOf(u'/');
    const qsizetype second = first < 0 ? -1 : text.indexOf(u'/', first + 1);
    if (second < 0 || text.indexOf(u'/', second + 1) >= 0)
        return QDate();
    const int year = readNumber(text.first(first), 4, 4);
    const int month = readNumber(text.sliced(first + 1, second - first - 1), 1, 2);
    const int day = readNumber(text.sliced(second + 1), 1, 2);
    if (year < 0 || month < 0 || day < 0)
        return QDate();
    // QDate rejects impossible values, so 2004/13/05 passes the digit checks yet comes back
    // invalid.
    return QDate(year, month, day);
}

bool hasStockAnalysisMarker(const QString &line)
{
    return line.contains(stockAnalysisMarker);
}

CatalogueHeader ReadCatalogueHeader(const QString &line)
{
    CatalogueHeader header;
    header.HasStockAnalysis = hasStockAnalysisMarker(line);
    const QStringList fields = line.split(fieldSeparator);
    // The first field and the last are skipped, so only those in between are kinds. E.g.
    // "H||a.asp,One||b.asp,Two||" gives kinds a.asp/One and b.asp/Two, and the empty piece after
    // the final separator is dropped.
    for (int i = 1; i < fields.size() - 1; ++i) {
        const QStringList pieces = fields[i].split(QLatin1Char(','));
        if (pieces.size() < 2)
            throw RuntimeError(ErrorNumbers::SubscriptOutOfRange);
        header.Kinds.append({ pieces[0], pieces[1] });
    }
    return header;
}

bool StoreReportKinds(const CatalogueHeader &header, ReportKindTable &table,
                      const std::function<bool()> &beforeEachKind)
{
    for (int i = 0; i < header.Kinds.size(); ++i) {
        if (beforeEachKind && !beforeEachKind())
            return false;
        // Slots are numbered from 1, so header kind 0 goes to slot 1.
        table.store(i + 1, header.Kinds[i]);
    }
    return true;
}

CatalogueDay ReadCatalogueDay(const QString &line)
{
    if (line.isEmpty())
        throw RuntimeError(ErrorNumbers::SubscriptOutOfRange);
    // With no separator, left(-1) keeps the whole line as the date field, and the item loop below
    // never runs.
    qsizetype separator = line.indexOf(fieldSeparator);
    CatalogueDay day;
    day.DateField = line.left(separator);
    const qsizetype firstSlash = day.DateField.indexOf(QLatin1Char('/'));
    if (firstSlash < 0)
        throw RuntimeError(ErrorNumbers::SubscriptOutOfRange);
    const qsizetype secondSlash = day.DateField.indexOf(QLatin1Char('/'), firstSlash + 1);
    day.YearPart = day.DateField.left(firstSlash);
    day.MonthPart
        = day.DateField.mid(firstSlash + 1, secondSlash < 0 ? -1 : secondSlash - firstSlash - 1);
    day.IsFree = day.DateField.contains(QLatin1Char('W'));
    // A W anywhere marks a free day; it is removed before the date is read, so "2004/11/05W" still
    // gives 2004-11-05.
    day.ReportDate = day.IsFree ? readCatalogueDate(QString(day.DateField).remove(QLatin1Char('W')))
                                : readCatalogueDate(day.DateField);
    // The items are the fields after the date that a separator ends; the last piece never is one.
    while (separator >= 0) {
        const qsizetype start = separator + fieldSeparator.size();
        separator = line.indexOf(fieldSeparator, start);
        if (separator >= 0)
            day.Items.append(line.mid(start, separator - start));
    }
    return day;
}

bool namesReportPage(const QString &item)
{
    return item.contains(reportPageExtension);
}

QList<ReportKind> ResolveDayReports(const CatalogueDay &day, const ReportKindTable &table)
{
    EntryCollector collector;
    ResolveDayReports(day, table, collector);
    return collector.entries;
}
