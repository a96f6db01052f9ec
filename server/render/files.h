#pragma once

#include "server/mail/message.h"
#include "server/reports/report.h"

namespace orv::server {

[[nodiscard]] Attachment csvFile(const Report& report);
/// Needs a QGuiApplication, and `loadPdfFonts` called.
[[nodiscard]] Attachment pdfFile(const Report& report);

} // namespace orv::server
