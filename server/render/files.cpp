#include "server/render/files.h"

#include "server/csv.h"
#include "server/render/pdf.h"

#include <QRegularExpression>

namespace orv::server {
namespace {

QByteArray fileName(const Report& report, const char* extension)
{
    static const QRegularExpression separators("[^a-z0-9]+");
    constexpr qsizetype longest = 80;
    const QStringList words =
        (report.title + u' ' + report.subject).toLower().split(separators, Qt::SkipEmptyParts);
    return words.join(u'-').left(longest).toLatin1() + extension;
}

QStringList linesOf(const Table& table)
{
    QStringList lines;
    QStringList cells;
    if (table.hasHeadingRow()) {
        std::ranges::transform(table.columns, std::back_inserter(cells), &Column::heading);
        lines << csvLine(cells);
    }
    for (const QList<Cell>& row : table.rows) {
        cells.clear();
        for (const Cell& cell : row)
            cells << cell.csvText.value_or(cell.text);
        lines << csvLine(cells);
    }
    return lines;
}

} // namespace

Attachment csvFile(const Report& report)
{
    // The first table starts on line 1, so that a spreadsheet takes its headings as the file's.
    QStringList lines;
    for (const Table& table : report.tables) {
        if (!lines.isEmpty() && !table.heading.isEmpty())
            lines << QString() << csvLine({table.heading});
        lines << linesOf(table);
    }
    // Without the byte-order mark, spreadsheets do not read the file as UTF-8.
    return {fileName(report, ".csv"), "text/csv; charset=utf-8",
            "\xEF\xBB\xBF" + lines.join("\r\n").toUtf8() + "\r\n"};
}

Attachment pdfFile(const Report& report)
{
    return {fileName(report, ".pdf"), "application/pdf", toPdf(report)};
}

} // namespace orv::server
