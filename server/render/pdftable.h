#pragma once

#include "server/render/pdfsheet.h"
#include "server/reports/report.h"

namespace orv::server {

/// The room that a table leaves under itself.
inline constexpr double spaceAfterTable = 30;

/// Prints the table from where the sheet has got to. Its heading row is repeated on each page, and
/// columns that do not fit follow in a further table, beside the first column again.
void printTable(PdfSheet& sheet, const Table& table);

/// A rounded label in the tone's colours, with its symbol.
void printChip(PdfSheet& sheet, const QRectF& box, const QString& text, Tone tone);

} // namespace orv::server
