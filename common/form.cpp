#include "common/form.h"

#include "common/hexdigit.h"

namespace orv {
namespace {

/// "+" as a space and "%" with two hex digits as that byte, in one pass: a value can run to a
/// megabyte. A "%" without its digits stands for itself.
QByteArray decodeBytes(QByteArrayView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const char* in = text.begin(); in != text.end();) {
        const char c = *in++;
        if (c == '%' && text.end() - in >= 2) {
            const int high = hexDigit(in[0]);
            const int low = hexDigit(in[1]);
            if ((high | low) >= 0) {
                *out++ = static_cast<char>(high * 16 + low);
                in += 2;
                continue;
            }
        }
        *out++ = c == '+' ? ' ' : c;
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

QString decodeComponent(QByteArrayView text)
{
    return QString::fromUtf8(decodeBytes(text));
}

/// Hands each name and value of a form body, undecoded, to the visitor until it returns false.
/// A pair without a name is left out. Nothing is copied: a reply can hold megabytes.
template <typename Visitor>
void visitPairs(QByteArrayView body, Visitor&& visit)
{
    for (qsizetype start = 0; start <= body.size();) {
        qsizetype end = body.indexOf('&', start);
        if (end < 0)
            end = body.size();
        const QByteArrayView pair = body.sliced(start, end - start);
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0 && !visit(pair.first(equals), pair.sliced(equals + 1)))
            return;
        start = end + 1;
    }
}

} // namespace

QByteArray encodeForm(const FormFields& fields)
{
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += name.toUtf8().toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding();
    }
    return body;
}

FormFields decodeForm(const QByteArray& body)
{
    FormFields fields;
    visitPairs(body, [&fields](QByteArrayView name, QByteArrayView value) {
        fields.append({decodeComponent(name), decodeComponent(value)});
        return true;
    });
    return fields;
}

std::optional<QString> fieldValue(const FormFields& fields, const QString& name)
{
    for (const FormField& field : fields) {
        if (field.name == name)
            return field.value;
    }
    return std::nullopt;
}

FormReply::FormReply(QByteArray body)
    : m_body(std::move(body))
{}

std::optional<QString> FormReply::value(const QString& name) const
{
    const std::optional<QByteArray> found = utf8Value(name);
    return found ? std::optional(QString::fromUtf8(*found)) : std::nullopt;
}

std::optional<QByteArray> FormReply::utf8Value(const QString& name) const
{
    // Only the value asked for is decoded.
    std::optional<QByteArray> found;
    visitPairs(m_body, [&](QByteArrayView key, QByteArrayView value) {
        if (decodeComponent(key) != name)
            return true;
        found = decodeBytes(value);
        return false;
    });
    return found;
}

QString FormReply::var1() const
{
    return value("var1").value_or(QString());
}

QString FormReply::success() const
{
    return value("success").value_or(QString());
}

QString FormReply::var1ToEnd() const
{
    constexpr QByteArrayView marker = "var1=";
    const QByteArray decoded = QByteArray::fromPercentEncoding(m_body);
    const qsizetype start = decoded.indexOf(marker);
    return start < 0 ? QString() : QString::fromUtf8(decoded.sliced(start + marker.size()));
}

bool isAcceptance(const QString& value)
{
    return !value.isEmpty() && value != u"false";
}

} // namespace orv
