#pragma once

#include "common/gaprequests.h"

#include <QStringList>

namespace orv {

/// In the order of their numbers, from 1. Any other board has the number after the last.
inline const QStringList namedExamBoards{"Edexcel", "AQA", "OCR", "WJEC"};

/// Nothing unless the file is complete, and is that template of that school.
[[nodiscard]] std::optional<GapTemplateFile>
readTemplateFile(const QByteArray& content, const QString& schoolid, double gapid);

} // namespace orv
