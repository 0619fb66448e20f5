#include "catalogue/ReportKindTable.h"

#include "shell/RuntimeError.h"

void ReportKindTable::store(int index, const ReportKind &kind)
{
    if (index < 1 || index >= SlotCount)
        throw RuntimeError(9);
    m_slots[index] = kind;
}

QList<ReportKind> ReportKindTable::kindsTitled(const QString &title) const
{
    QList<ReportKind> matches;
    for (const std::optional<ReportKind> &kind : m_slots) {
        if (kind && kind->Title == title)
            matches.append(*kind);
    }
    return matches;
}
