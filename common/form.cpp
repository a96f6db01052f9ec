#include "common/form.h"

namespace orv {
namespace {

QString decodeComponent(QByteArray text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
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
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            fields.append(
                {decodeComponent(pair.first(equals)), decodeComponent(pair.sliced(equals + 1))});
    }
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
    return fieldValue(decodeForm(m_body), name);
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
