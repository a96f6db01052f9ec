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
    using Failure::Failure;
};

inline void require(bool condition, const char* reason)
{
    if (!condition)
        throw Refusal(QString::fromUtf8(reason));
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
