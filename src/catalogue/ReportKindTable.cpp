/*
 * Stores report kinds by slot and keeps a file-name index in step with the slots, so each written
 * slot is listed under exactly one file name.
 */
#include "catalogue/ReportKindTable.h"

#include "shell/ErrorNumbers.h"
#include "shell/RuntimeError.h"

#include <algorithm>

void ReportKindTable::store(int index, const ReportKind &kind)
{
    if (index < 1 || index >= SlotCount)
        throw RuntimeError(ErrorNumbers::SubscriptOutOfRange);
    if (const std::optional<ReportKind> &old = m_slots[index]) {
        QList<int> &named = m_slotsByFileName[old->FileName];
        named.removeOne(index);
        if (named.isEmpty())
            m_slotsByFileName.remove(old->FileName);
    }
    m_slots[index] = kind;
    QList<int> &named = m_slotsByFileName[kind.FileName];
    // The lower_bound insert keeps each list in slot order, and an empty list is removed above so
    // slotsNamed then returns none.
    named.insert(std::lower_bound(named.cbegin(), named.cend(), index), index);
}
