#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace orv::server {

/// The fields of a form or a query. Each reader throws a `Refusal` for a field that is missing or
/// not of the shape asked for, so a handler only ever holds sound values.
class Fields
{
public:
    /// Refuses a field that comes twice with different values.
    explicit Fields(const QByteArray& encoded);

    [[nodiscard]] bool has(const QByteArray& key) const { return m_values.contains(key); }
    /// Any text at all.
    [[nodiscard]] QString raw(const QByteArray& key) const;
    /// One line, which may be empty.
    [[nodiscard]] QString text(const QByteArray& key) const;
    [[nodiscard]] int number(const QByteArray& key, int least, int most) const;
    [[nodiscard]] qint64 id(const QByteArray& key) const;

    /// The fields as a query, without `key`.
    [[nodiscard]] QByteArray encodedWithout(const QByteArray& key) const;

private:
    QHash<QByteArray, QString> m_values;
};

} // namespace orv::server
