#pragma once

#include <QByteArray>
#include <QList>

#include <chrono>
#include <optional>

namespace orv::server {

/// What the server reads of an HTTP request.
struct HttpRequest
{
    enum class Method { Get, Post };

    Method method = Method::Get;
    QByteArray path;
    /// Still encoded: the query of a GET, or the body of a POST. Empty for a body that is too
    /// large.
    QByteArray fields;
    QByteArray accept;
    QByteArray cookies;
    /// The address of the client, as the connection gives it: never a header, which anyone may
    /// write.
    QByteArray peer;
};

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    ServerError = 500,
    Unavailable = 503
};

struct HttpResponse
{
    HttpStatus status = HttpStatus::Ok;
    QByteArray contentType;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    /// When set, the answer is sent no sooner. It waits without holding a place that another
    /// connection needs.
    std::optional<std::chrono::steady_clock::time_point> notBefore;
};

} // namespace orv::server
