#pragma once

#include "homework/choices.h"
#include "platform/scrolllist.h"

namespace orv {

/// A list of choices that a tap ticks and unticks. Rows with the same value go together.
class TickList
{
public:
    enum class Mode {
        Single,   ///< ticking a row unticks the others
        Multiple, ///< each row is on its own
    };

    /// Is given the tapped choice as it is after the tap.
    using TapHandler = std::function<void(const Choice&)>;

    /// The holder is the clip that contains the pane.
    TickList(Clip& holder, TapGuard& guard, Mode mode, TapHandler onTap);

    void setChoices(const Choices& choices);
    void clear() { m_list.clear(); }
    void setAllTicked(bool ticked);

    /// In list order.
    [[nodiscard]] QList<int> tickedRows() const;

private:
    [[nodiscard]] Choice at(int row) const;
    void toggle(int tappedRow);

    ScrollList m_list;
    const Mode m_mode;
    const TapHandler m_onTap;
};

} // namespace orv
