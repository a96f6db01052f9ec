#pragma once

#include "server/reports/catalogue.h"

namespace orv::server {

struct FormRoute
{
    const char* path;
    Access access;
    QString (*handle)(Call&);
    const char* replyField;
    /// What the app takes for "no" on this path.
    QString refusal = "false";
};

/// A page that is not a report.
struct PageRoute
{
    const char* path;
    Access access;
    QByteArray (*render)(const Call&);
};

[[nodiscard]] std::span<const FormRoute> formRoutes();
[[nodiscard]] std::span<const PageRoute> pageRoutes();

} // namespace orv::server
