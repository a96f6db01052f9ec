#pragma once

#include "server/reports/report.h"

namespace orv::server {

/// A whole page in the app's look. The titles are plain text; `body` is mark-up.
[[nodiscard]] QByteArray htmlPage(const QString& title, const QString& subject,
                                  const QString& body);

/// `lead` is a plain-text remark to stand above the report.
[[nodiscard]] QByteArray toHtml(const Report& report, const QString& lead = {});

} // namespace orv::server
