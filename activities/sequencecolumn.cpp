#include "activities/sequencecolumn.h"

namespace orv {
namespace {

constexpr double firstSlotY = 70;
constexpr double slotPitch = 60;
/// How far below a slot's top a card still falls into it.
constexpr double reach = 40;

} // namespace

SequenceColumn::SequenceColumn(QStringList events)
    : m_events(std::move(events))
    , m_texts(m_events)
{
    m_texts.removeAll(QString());
    m_texts.sort();
    for (int card = 0; card < sequencingmaxmark(); ++card)
        m_slots.append(card);
}

double SequenceColumn::yOf(int slot)
{
    return firstSlotY + slotPitch * slot;
}

int SequenceColumn::slotAt(double y)
{
    int slot = 0;
    while (slot < spareSlot && y - reach >= yOf(slot))
        ++slot;
    return slot;
}

bool SequenceColumn::isInPlace(int card) const
{
    return m_events.value(slot(card)) == text(card);
}

bool SequenceColumn::isComplete() const
{
    for (int card = 0; card < sequencingmaxmark(); ++card) {
        if (!isInPlace(card))
            return false;
    }
    return true;
}

void SequenceColumn::drop(int card, int replacingposition)
{
    // What a card from the spare slot displaces stays in the column, if its last slot is free.
    constexpr int lastSlot = spareSlot - 1;
    const bool toLastSlot = slot(card) == spareSlot && !m_slots.contains(lastSlot);
    const int togotoposition = toLastSlot ? lastSlot : slot(card);

    if (const qsizetype displaced = m_slots.indexOf(replacingposition); displaced >= 0)
        m_slots[displaced] = togotoposition;
    m_slots[card] = replacingposition;
}

} // namespace orv
