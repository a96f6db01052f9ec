#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace orv {

struct FormField
{
    QString name;
    QString value;

    bool operator==(const FormField&) const = default;
};

/// In the order in which they are sent. A name may occur twice.
using FormFields = QList<FormField>;

/// Percent-encodes all but letters, digits and "-._~". QUrlQuery would leave "+" as it is.
[[nodiscard]] QByteArray encodeForm(const FormFields& fields);
[[nodiscard]] FormFields decodeForm(const QByteArray& body);

/// The value of the first field of that name.
[[nodiscard]] std::optional<QString> fieldValue(const FormFields& fields, const QString& name);

/// A form post to the app server.
struct FormRequest
{
    QString path;
    FormFields fields;
};

/// The form-encoded body with which the app server answers every post.
class FormReply
{
public:
    explicit FormReply(QByteArray body);

    [[nodiscard]] std::optional<QString> value(const QString& name) const;
    /// The same as UTF-8, for a long value that is parsed rather than shown.
    [[nodiscard]] std::optional<QByteArray> utf8Value(const QString& name) const;

    /// The two fields that replies carry, each empty when it is missing.
    [[nodiscard]] QString var1() const;
    [[nodiscard]] QString success() const;

    /// Everything after the first "var1=", only percent-decoded, as a sign-in reply is read.
    [[nodiscard]] QString var1ToEnd() const;

private:
    QByteArray m_body;
};

/// Whether a reply value stands for "done". Only "false" refuses in words, but a value that is
/// missing or empty is no confirmation either.
[[nodiscard]] bool isAcceptance(const QString& value);

} // namespace orv
