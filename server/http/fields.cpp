/*
 * Decodes a form or query into a hash once, on construction, and hands its values out by key. The
 * typed readers take their text through raw(), which refuses a missing key, and then check only
 * its shape. A refusal names the key, not the value that was sent.
 */
#include "server/http/fields.h"

#include "common/form.h"
#include "server/failure.h"

#include <algorithm>

namespace orv::server {
namespace {

Refusal malformed(const QByteArray& key)
{
    return Refusal(QString("The field %1 is missing or malformed.").arg(QString::fromLatin1(key)));
}

} // namespace

Fields::Fields(const QByteArray& encoded)
{
    for (const auto& [name, value] : decodeForm(encoded)) {
        // The app repeats `userid` in three addresses, but always with the same value.
        const QByteArray key = name.toUtf8();
        // For a key not yet held, value() falls back to the new value itself, so a first
        // occurrence passes: "a=1&a=1" is accepted, "a=1&a=2" is not.
        require(m_values.value(key, value) == value, "A field comes twice, with two values.");
        m_values.insert(key, value);
    }
}

QString Fields::raw(const QByteArray& key) const
{
    if (!has(key))
        throw malformed(key);
    return m_values.value(key);
}

QString Fields::text(const QByteArray& key) const
{
    QString value = raw(key);
    if (std::ranges::any_of(std::as_const(value),
                            [](QChar c) { return c.category() == QChar::Other_Control; }))
        throw malformed(key);
    return value;
}

int Fields::number(const QByteArray& key, int least, int most) const
{
    bool ok = false;
    const int value = raw(key).toInt(&ok);
    if (!ok || value < least || value > most)
        throw malformed(key);
    return value;
}

qint64 Fields::id(const QByteArray& key) const
{
    // Text that is no number, or overflows, converts to 0, so the check for a positive value
    // refuses it too.
    const qint64 value = raw(key).toLongLong();
    if (value <= 0)
        throw malformed(key);
    return value;
}

QByteArray Fields::encodedWithout(const QByteArray& key) const
{
    FormFields rest;
    for (const auto& [name, value] : m_values.asKeyValueRange()) {
        if (name != key)
            rest.push_back({QString::fromUtf8(name), value});
    }
    return encodeForm(rest);
}

} // namespace orv::server
