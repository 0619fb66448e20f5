// Reads arbitrary bytes as a catalogue file, the way the tree builders do: decode, cut into
// lines, read the header into a report-kind table, then read every day line, write its node
// texts and resolve its reports. The readers' own failures are run-time errors; anything else
// (a crash, a hang, undefined behaviour, another exception) is a finding.

#include "catalogue/CatalogueFormat.h"
#include "catalogue/CatalogueLines.h"
#include "catalogue/ReportKindTable.h"
#include "catalogue/ReportNodeTexts.h"
#include "catalogue/ReportTreeNode.h"
#include "shell/RuntimeError.h"

#include <QLocale>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CatalogueLines lines(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    const qsizetype count = lines.count();
    if (lines.atEnd())
        return 0;
    ReportKindTable table;
    try {
        StoreReportKinds(ReadCatalogueHeader(lines.next()), table);
    } catch (const RuntimeError &) {
    }
    if (table.slot(0))
        __builtin_trap();
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    qsizetype read = 1;
    for (; !lines.atEnd(); ++read) {
        try {
            const CatalogueDay day = ReadCatalogueDay(lines.next());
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
    // The archive's progress bar counts on knowing the lines before reading them.
    if (read != count)
        __builtin_trap();
    return 0;
}
