#include "catalogue/CatalogueFormat.h"

#include "catalogue/DayReportVisitor.h"
#include "catalogue/ReportKindTable.h"
#include "catalogue/Windows1252.h"
#include "shell/RuntimeError.h"

namespace {

const QString fieldSeparator = QStringLiteral("||");
const QString lineBreak = QStringLiteral("\r\n");
const QString stockAnalysisMarker = QStringLiteral("STOCK_ANALYSIS");
const QString reportPageExtension = QStringLiteral(".asp");

constexpr int subscriptOutOfRange = 9;

bool isDigits(const QString &text, int shortest, int longest)
{
    if (text.size() < shortest || text.size() > longest)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

class EntryCollector : public DayReportVisitor
{
public:
    void beforeItem() override { }
    void beforeComparison() override { }
    void reportFound(const ReportKind &entry) override { entries.append(entry); }

    QList<ReportKind> entries;
};

} // namespace

QDate readCatalogueDate(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3 || !isDigits(parts[0], 4, 4) || !isDigits(parts[1], 1, 2)
        || !isDigits(parts[2], 1, 2))
        return QDate();
    return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

QStringList catalogueLines(const QByteArray &content)
{
    if (content.isEmpty())
        return {};
    QStringList lines = decodeWindows1252(content).split(lineBreak);
    if (content.endsWith("\r\n"))
        lines.removeLast();
    return lines;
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
    for (int i = 1; i < fields.size() - 1; ++i) {
        const QStringList pieces = fields[i].split(QLatin1Char(','));
        if (pieces.size() < 2)
            throw RuntimeError(subscriptOutOfRange);
        header.Kinds.append({pieces[0], pieces[1]});
    }
    return header;
}

void StoreReportKinds(const CatalogueHeader &header, ReportKindTable &table,
                      const std::function<void()> &beforeEachKind)
{
    for (int i = 0; i < header.Kinds.size(); ++i) {
        if (beforeEachKind)
            beforeEachKind();
        table.store(i + 1, header.Kinds[i]);
    }
}

CatalogueDay ReadCatalogueDay(const QString &line)
{
    if (line.isEmpty())
        throw RuntimeError(subscriptOutOfRange);
    const QStringList fields = line.split(fieldSeparator);
    CatalogueDay day;
    day.DateField = fields[0];
    const QStringList dateParts = day.DateField.split(QLatin1Char('/'));
    if (dateParts.size() < 2)
        throw RuntimeError(subscriptOutOfRange);
    day.YearPart = dateParts[0];
    day.MonthPart = dateParts[1];
    day.IsFree = day.DateField.contains(QLatin1Char('W'));
    day.ReportDate = readCatalogueDate(QString(day.DateField).remove(QLatin1Char('W')));
    day.Items = fields.mid(1, fields.size() - 2);
    return day;
}

QList<ReportKind> ResolveDayReports(const CatalogueDay &day, const ReportKindTable &table)
{
    EntryCollector collector;
    ResolveDayReports(day, table, collector);
    return collector.entries;
}

void ResolveDayReports(const CatalogueDay &day, const ReportKindTable &table,
                       DayReportVisitor &visitor)
{
    for (const QString &item : day.Items) {
        visitor.beforeItem();
        if (!item.contains(reportPageExtension))
            continue;
        for (int slot = 0; slot < ReportKindTable::SlotCount; ++slot) {
            const std::optional<ReportKind> &kind = table.slot(slot);
            visitor.beforeComparison();
            if (kind && kind->FileName == item)
                visitor.reportFound({item, kind->Title});
        }
    }
}
