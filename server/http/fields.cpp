#include "server/http/fields.h"

#include "server/failure.h"

#include <QByteArrayList>

#include <algorithm>

namespace orv::server {
namespace {

QByteArray decoded(QByteArray text)
{
    return std::move(text.replace('+', ' ')).percentDecoded();
}

Refusal malformed(const QByteArray& key)
{
    return Refusal(QString("The field %1 is missing or malformed.").arg(QString::fromLatin1(key)));
}

} // namespace

Fields::Fields(const QByteArray& encoded)
{
    for (const QByteArray& pair : encoded.split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            m_values.insert(decoded(pair.first(equals)), decoded(pair.sliced(equals + 1)));
    }
}

QByteArray Fields::bytes(const QByteArray& key) const
{
    if (!has(key))
        throw malformed(key);
    return m_values.value(key);
}

QString Fields::text(const QByteArray& key) const
{
    QString value = QString::fromUtf8(bytes(key));
    if (std::ranges::any_of(std::as_const(value),
                            [](QChar c) { return c.category() == QChar::Other_Control; }))
        throw malformed(key);
    return value;
}

int Fields::number(const QByteArray& key, int least, int most) const
{
    bool ok = false;
    const int value = bytes(key).toInt(&ok);
    if (!ok || value < least || value > most)
        throw malformed(key);
    return value;
}

qint64 Fields::id(const QByteArray& key) const
{
    const qint64 value = bytes(key).toLongLong();
    if (value <= 0)
        throw malformed(key);
    return value;
}

QByteArray Fields::encodedWithout(const QByteArray& key) const
{
    QByteArrayList pairs;
    for (auto field = m_values.begin(); field != m_values.end(); ++field) {
        if (field.key() != key)
            pairs << field.key().toPercentEncoding() + '=' + field.value().toPercentEncoding();
    }
    return pairs.join('&');
}

} // namespace orv::server
