#pragma once

#include "platform/listrow.h"

#include <QAbstractListModel>

#include <functional>

namespace orv {

class Clip;
class TapGuard;

/// The rows of a ScrollPane. They are data: only those in view have an item.
class ScrollList : public QAbstractListModel
{
    Q_OBJECT

public:
    /// The part is the name of the row's button that was tapped, or empty for the row itself.
    using TapHandler = std::function<void(int row, const QString& part)>;
    /// Makes the row at a position, when it is needed.
    using RowMaker = std::function<ListRow(int row)>;

    /// With a guard, taps are refused for a moment after any guarded list was dragged.
    explicit ScrollList(Clip& pane, TapGuard* guard = nullptr);

    void wire(TapHandler onTap);

    /// Replaces all rows, and scrolls to the top.
    void setRows(QList<ListRow> rows);
    /// The same for a long list, whose rows are made only as they come into view: making thousands
    /// of rows up front, and throwing them away again, took longer than showing them.
    void setRows(int count, RowMaker makeRow);
    void clear() { setRows({}); }
    /// Replaces one row, and leaves the list where it is.
    void setRow(int row, ListRow content);
    void setFrame(int row, int frame);

    [[nodiscard]] QList<ListRow> rows() const;
    [[nodiscard]] ListRow at(int row) const { return m_makeRow ? m_makeRow(row) : m_rows.at(row); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // What the pane and its rows report.
    Q_INVOKABLE void tap(int row, const QString& part);
    Q_INVOKABLE void dragTo(double position);
    Q_INVOKABLE void release();
    Q_INVOKABLE void enterBox(int row);
    Q_INVOKABLE void editBox(int row, const QString& text);
    Q_INVOKABLE void leaveBox(int row);

signals:
    // For rows that hold a box. What is typed is kept only if it is put into the row.
    void boxEntered(int row);
    void boxEdited(int row, const QString& text);
    void boxLeft(int row);

private:
    enum Role { TextRole = Qt::UserRole, FrameRole, ValuesRole, LayoutRole, WiredRole };

    /// Makes every row of a long list, before one of them is changed.
    void makeAll();

    TapGuard* m_guard;
    TapHandler m_onTap;
    QList<ListRow> m_rows; ///< unless they are made as needed
    int m_count = 0;       ///< of the rows that are made as needed
    RowMaker m_makeRow;
};

} // namespace orv
