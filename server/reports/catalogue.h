#pragma once

#include "server/access/gate.h"
#include "server/call.h"
#include "server/mail/message.h"
#include "server/reports/report.h"

#include <span>

namespace orv::server {

/// A report, where the app asks for it, and in what form.
struct ReportRoute
{
    /// All but `Page` are exports, which the app offers to e-mail.
    enum Form { Page, Csv, Pdf };

    const char* path;
    Access access;
    Report (*build)(Sql&, const Call&);
    Form form = Page;

    /// The report that the call asks for, from one snapshot of the database.
    [[nodiscard]] Report report(const Call& call) const;
    [[nodiscard]] Attachment file(const Report& report) const;
};

[[nodiscard]] std::span<const ReportRoute> reportRoutes();

/// Null if none of the routes has the path.
template <typename Route>
[[nodiscard]] const Route* routeAt(std::span<const Route> routes, const QByteArray& path)
{
    const auto route =
        std::ranges::find_if(routes, [&](const Route& each) { return path == each.path; });
    return route == routes.end() ? nullptr : &*route;
}

} // namespace orv::server
