#pragma once

#include <QStringList>

namespace orv::server {

/// One line, without its end. A cell that a spreadsheet would run as a formula gets an apostrophe
/// in front of it.
[[nodiscard]] QString csvLine(const QStringList& cells);

/// The reverse, apostrophes included. Refuses a line whose quotes are left open.
[[nodiscard]] QStringList csvCells(const QString& line);

} // namespace orv::server
