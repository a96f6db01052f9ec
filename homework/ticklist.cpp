/*
 * Keeps ticks only as the frames of the list's rows, with each choice's value stored in its row,
 * and a tap repaints the frames before the handler is told.
 */
#include "homework/ticklist.h"

#include "platform/clip.h"
#include "shell/places.h"

namespace orv {
namespace {

constexpr char valueKey[] = "selectedvalue";

int frameOf(bool ticked)
{
    return ticked ? tickframe::tick : tickframe::blank;
}

} // namespace

TickList::TickList(Clip& holder, TapGuard& guard, Mode mode, TapHandler onTap)
    : m_list(holder["scrollPaneworm"], &guard)
    , m_mode(mode)
    , m_onTap(std::move(onTap))
{
    m_list.wire([this](int row, const QString&) { toggle(row); });
}

void TickList::setChoices(const Choices& choices)
{
    QList<ListRow> rows;
    for (const Choice& choice : choices)
        rows.append({choice.text, frameOf(choice.ticked), {{valueKey, choice.value}}});
    m_list.setRows(std::move(rows));
}

// Does not call the tap handler, so a caller that needs the result reads tickedRows.
void TickList::setAllTicked(bool ticked)
{
    for (int row = 0; row < m_list.rowCount(); ++row)
        m_list.setFrame(row, frameOf(ticked));
}

QList<int> TickList::tickedRows() const
{
    QList<int> rows;
    for (int row = 0; row < m_list.rowCount(); ++row) {
        if (at(row).ticked)
            rows.append(row);
    }
    return rows;
}

Choice TickList::at(int row) const
{
    const ListRow& shown = m_list.at(row);
    return {shown.text, shown.values[valueKey].toString(), shown.frame == tickframe::tick};
}

void TickList::toggle(int tappedRow)
{
    // A copy from before the loop, which repaints the tapped row too: in Single mode with A
    // ticked, tapping B ticks B and blanks A, and tapping B again leaves none ticked.
    const Choice tapped = at(tappedRow);
    for (int row = 0; row < m_list.rowCount(); ++row) {
        if (at(row).value == tapped.value)
            m_list.setFrame(row, frameOf(!tapped.ticked));
        else if (m_mode == Mode::Single)
            m_list.setFrame(row, tickframe::blank);
    }
    m_onTap(at(tappedRow));
}

} // namespace orv
