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

    /// With a guard, taps are refused for a moment after any guarded list was dragged.
    explicit ScrollList(Clip& pane, TapGuard* guard = nullptr);

    void wire(TapHandler onTap);

    /// Replaces all rows, and scrolls to the top.
    void setRows(QList<ListRow> rows);
    void clear() { setRows({}); }
    /// Replaces one row, and leaves the list where it is.
    void setRow(int row, ListRow content);
    void setFrame(int row, int frame);

    [[nodiscard]] const QList<ListRow>& rows() const { return m_rows; }
    [[nodiscard]] const ListRow& at(int row) const { return m_rows.at(row); }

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

    TapGuard* m_guard;
    TapHandler m_onTap;
    QList<ListRow> m_rows;
};

} // namespace orv
