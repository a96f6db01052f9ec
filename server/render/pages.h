#pragma once

#include "server/call.h"
#include "server/http/exchange.h"

/// The pages that are not reports.
namespace orv::server::pages {

[[nodiscard]] QByteArray privacy(const Call& call);
/// A do-it picture, large and zoomable.
[[nodiscard]] QByteArray picture(const Call& call);
/// Says why the page that was asked for is not shown.
[[nodiscard]] QByteArray problem(HttpStatus status);

} // namespace orv::server::pages
