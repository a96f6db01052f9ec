#pragma once

#include "server/mail/message.h"
#include "server/reports/report.h"

namespace orv::server {

[[nodiscard]] Attachment csvFile(const Report& report);
/// Needs a `PdfFonts`.
[[nodiscard]] Attachment pdfFile(const Report& report);

} // namespace orv::server
