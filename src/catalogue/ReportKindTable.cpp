#include "catalogue/ReportKindTable.h"

#include "shell/ErrorNumbers.h"
#include "shell/RuntimeError.h"

void ReportKindTable::store(int index, const ReportKind &kind)
{
    if (index < 1 || index >= SlotCount)
        throw RuntimeError(ErrorNumbers::SubscriptOutOfRange);
    m_slots[index] = kind;
}
