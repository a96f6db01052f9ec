#pragma once

#include <QStringList>

namespace orv {

/// The cards of a sequence and the slots that they stand in. Cards are numbered in text order,
/// which is also the order in which they start.
class SequenceColumn
{
public:
    static constexpr int mostEvents = 10;
    /// The drop zone below the column, which is never right.
    static constexpr int spareSlot = mostEvents;

    /// The events are in their right order.
    explicit SequenceColumn(QStringList events = {});

    [[nodiscard]] static double yOf(int slot);
    /// The slot that takes a card whose top is let go at this y.
    [[nodiscard]] static int slotAt(double y);

    [[nodiscard]] int sequencingmaxmark() const { return static_cast<int>(m_texts.size()); }
    [[nodiscard]] const QString& text(int card) const { return m_texts.at(card); }
    [[nodiscard]] int slot(int card) const { return m_slots.at(card); }
    [[nodiscard]] bool isInPlace(int card) const;
    [[nodiscard]] bool isComplete() const;

    /// A card that stands in that slot changes places with it.
    void drop(int card, int replacingposition);

private:
    QStringList m_events;
    QStringList m_texts;
    QList<int> m_slots;
};

} // namespace orv
