#pragma once

#include "server/reports/report.h"

namespace orv::server {

/// Once, on the thread of the QGuiApplication, before the first PDF.
void loadPdfFonts();

/// May be called on any thread.
[[nodiscard]] QByteArray toPdf(const Report& report);

} // namespace orv::server
