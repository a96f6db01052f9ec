#pragma once

#include "server/storage/gaps.h"

#include <QStringList>

// The CSV form of a gap template. The app reads it by line number: lines 1 to 10 are a label and a
// value each, and lines 11 to 18 a label and then a cell for each question. Every reader here
// refuses what would not make a sound template, with a reason that a teacher can act on.

namespace orv::server {

using CsvRows = QList<QStringList>;

/// Lines 1 to 10.
[[nodiscard]] CsvRows templateHeadRows(const GapTemplate& sheet);
/// Lines 11 to 18.
[[nodiscard]] CsvRows templateQuestionRows(const GapTemplate& sheet);

/// From the second cell of line 7, as it stands in the file.
[[nodiscard]] QString readTemplateName(const QString& cell);
/// From lines 11 to 18.
[[nodiscard]] std::vector<GapQuestion> readQuestionLines(const QStringList& lines);
/// A whole file, as a new template: the school and the id that it names are not read.
[[nodiscard]] GapTemplate readTemplateFile(const QByteArray& content);

} // namespace orv::server
