// Reads arbitrary bytes as a catalogue file, the way the tree builders do: decode, cut into
// lines, read the header into a report-kind table, then read every day line, write its node
// texts and resolve its reports. The readers' own failures are run-time errors; anything else
// (a crash, a hang, undefined behaviour, another exception) is a finding.

#include "catalogue/CatalogueFormat.h"
#include "catalogue/ReportKindTable.h"
#include "catalogue/ReportNodeTexts.h"
#include "catalogue/ReportTreeNode.h"
#include "shell/RuntimeError.h"

#include <QLocale>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList lines = catalogueLines(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (lines.isEmpty())
        return 0;
    ReportKindTable table;
    try {
        StoreReportKinds(ReadCatalogueHeader(lines.first()), table);
    } catch (const RuntimeError &) {
    }
    if (table.slot(0))
        __builtin_trap();
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        try {
            const CatalogueDay day = ReadCatalogueDay(lines[i]);
            ReportNodeTexts::yearNode(day);
            ReportNodeTexts::monthNode(day, locale);
            ReportNodeTexts::dayNode(day, locale);
            for (const ReportKind &entry : ResolveDayReports(day, table)) {
                if (!day.Items.contains(entry.FileName))
                    __builtin_trap();
            }
        } catch (const RuntimeError &) {
        }
    }
    return 0;
}
