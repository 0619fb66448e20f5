#pragma once

#include "catalogue/ReportKind.h"

#include <QHash>
#include <QList>
#include <array>
#include <optional>

// The report kinds named by the catalogue headers, by slot. Readings overwrite only the slots
// their header covers and the table is never cleared, so a slot may still hold a kind of the
// other catalogue file. Slot 0 is never written.
class ReportKindTable
{
public:
    static constexpr int SlotCount = 100;

    const std::optional<ReportKind> &slot(int index) const { return m_slots.at(index); }
    // The slots holding exactly this file name, in slot order.
    QList<int> slotsNamed(const QString &fileName) const { return m_slotsByFileName.value(fileName); }
    // Fails with "Subscript out of range" outside slots 1 to 99.
    void store(int index, const ReportKind &kind);

private:
    std::array<std::optional<ReportKind>, SlotCount> m_slots;
    // A day's items are looked up here rather than compared with every slot.
    QHash<QString, QList<int>> m_slotsByFileName;
};
