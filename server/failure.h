#pragma once

#include <QString>

#include <stdexcept>

namespace orv::server {

/// Something that the person running the server must hear about, in words meant for them.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString& message)
        : std::runtime_error(message.toStdString())
    {}
};

/// Input that is malformed or not allowed. It undoes the change in progress, and the router answers
/// it in the form that the app expects. The reason is logged, so it never quotes a secret.
class Refusal : public Failure
{
public:
    explicit Refusal(const QString& message, QString field = {})
        : Failure(message)
        , m_field(std::move(field))
    {}

    /// The field of the form whose value is refused, if it is one field's alone. The reply names
    /// it, so that the app can say what is wrong beside its box.
    [[nodiscard]] const QString& field() const { return m_field; }

private:
    QString m_field;
};

inline void require(bool condition, const char* reason)
{
    if (!condition)
        throw Refusal(QString::fromUtf8(reason));
}

/// Refuses a value that one of the rules in `accountfields` finds fault with.
inline void requireField(const char* fault, const char* field)
{
    if (fault)
        throw Refusal(QString::fromUtf8(fault), QString::fromLatin1(field));
}

/// The value that a request named, or a refusal when there is none.
template <typename Optional>
[[nodiscard]] auto found(Optional value, const char* reason)
{
    if (!value)
        throw Refusal(QString::fromUtf8(reason));
    return std::move(*value);
}

} // namespace orv::server
