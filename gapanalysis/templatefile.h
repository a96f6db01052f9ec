#pragma once

#include "common/gaprequests.h"

namespace orv {

/// Nothing unless the file is complete, and is that template of that school.
[[nodiscard]] std::optional<GapTemplateFile>
readTemplateFile(const QByteArray& content, const QString& schoolid, double gapid);

} // namespace orv
