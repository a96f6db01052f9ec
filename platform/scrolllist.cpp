/*
 * Serves rows to a pane as a Qt list model, and passes taps, drags and box edits on to the
 * handler, the guard or the signals. The rows are held either as a stored list, or as a count with
 * a maker that is called whenever a row is read. Whether a maker is set decides which form counts.
 * Changing a single row first turns the made form into the stored one.
 */
#include "platform/scrolllist.h"

#include "platform/clip.h"
#include "platform/tapguard.h"

namespace orv {

ScrollList::ScrollList(Clip& pane, TapGuard* guard)
    : m_guard(guard)
{
    pane.set("list", QVariant::fromValue<QObject*>(this));
}

void ScrollList::wire(TapHandler onTap)
{
    m_onTap = std::move(onTap);
}

void ScrollList::setRows(QList<ListRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_count = 0;
    // An empty maker is what sends rowCount() and at() back to m_rows.
    m_makeRow = {};
    endResetModel();
}

void ScrollList::setRows(int count, RowMaker makeRow)
{
    beginResetModel();
    m_rows.clear();
    m_count = count;
    m_makeRow = std::move(makeRow);
    endResetModel();
}

QList<ListRow> ScrollList::rows() const
{
    if (!m_makeRow)
        return m_rows;
    QList<ListRow> rows;
    rows.reserve(m_count);
    for (int row = 0; row < m_count; ++row)
        rows.append(m_makeRow(row));
    return rows;
}

void ScrollList::makeAll()
{
    if (m_makeRow) {
        // rows() still needs the maker and the count, so they are cleared only afterwards. The
        // number of rows stays the same, so the model needs no reset.
        m_rows = rows();
        m_count = 0;
        m_makeRow = {};
    }
}

void ScrollList::setRow(int row, ListRow content)
{
    makeAll();
    // The row must exist: unlike the taps and box events below, this access has no range check.
    m_rows[row] = std::move(content);
    // Naming the layout would make a list with several templates build its rows afresh.
    emit dataChanged(index(row), index(row), {TextRole, FrameRole, ValuesRole, WiredRole});
}

void ScrollList::setFrame(int row, int frame)
{
    makeAll();
    // Setting the frame a row already has signals nothing to the view.
    if (std::exchange(m_rows[row].frame, frame) != frame)
        emit dataChanged(index(row), index(row), {FrameRole});
}

int ScrollList::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_makeRow ? m_count : static_cast<int>(m_rows.size());
}

QVariant ScrollList::data(const QModelIndex& index, int role) const
{
    if (!hasIndex(index.row(), index.column()))
        return {};
    // With a maker, the row is made afresh for each role that is read, so showing one row may call
    // the maker several times.
    const ListRow row = at(index.row());
    switch (role) {
    case TextRole:
        return row.text;
    case FrameRole:
        return row.frame;
    case ValuesRole:
        return row.values;
    case LayoutRole:
        return row.layout;
    case WiredRole:
        return row.wired;
    default:
        return {};
    }
}

QHash<int, QByteArray> ScrollList::roleNames() const
{
    return {{TextRole, "text"},
            {FrameRole, "frame"},
            {ValuesRole, "values"},
            {LayoutRole, "layout"},
            {WiredRole, "wired"}};
}

void ScrollList::tap(int row, const QString& part)
{
    // The range check comes before at(), which needs a valid row. The guard is asked only if there
    // is one and the row is guarded; otherwise the tap goes through even just after a drag.
    if (m_onTap && hasIndex(row, 0) && (!m_guard || !at(row).guarded || m_guard->allowsTaps()))
        m_onTap(row, part);
}

void ScrollList::dragTo(double position)
{
    if (m_guard)
        m_guard->scrollHandler(position);
}

void ScrollList::release()
{
    if (m_guard)
        m_guard->completedscrolling();
}

void ScrollList::enterBox(int row)
{
    if (hasIndex(row, 0))
        emit boxEntered(row);
}

void ScrollList::editBox(int row, const QString& text)
{
    if (hasIndex(row, 0))
        emit boxEdited(row, text);
}

void ScrollList::leaveBox(int row)
{
    if (hasIndex(row, 0))
        emit boxLeft(row);
}

} // namespace orv
