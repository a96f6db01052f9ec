/*
 * Prints a table on a sheet by first measuring its columns, then splitting them into runs that
 * each fit the page width, and then printing the runs one below the other with all the rows in
 * each. A slot refers to its column by index into the table, so each row needs a cell for every
 * column. The sheet holds the position on the page, and every row asks it for room before taking
 * any.
 */
#include "server/render/pdftable.h"

#include "server/render/look.h"

namespace orv::server {
namespace {

constexpr double padding = 12;
constexpr double rowHeight = 48;
constexpr double narrowestProse = 300;
// A column is given no more than this at first, so longer text in it wraps. `printRun` relies on
// the same limit to tell which cells may need more than one line.
constexpr double widestLabel = 400;
constexpr double barWidth = 200;
constexpr double barLabelWidth = 84;
constexpr double markWidth = 58;
constexpr int textSize = 21;

/// A column's place in one printed run of the table.
struct Slot
{
    qsizetype column;
    double width;
};

// A secret keeps the brand colour whatever its tone. For the other styles the tone sets only the
// colour, so text may be measured in any tone.
TextStyle styleOf(Column::Style style, Tone tone)
{
    if (style == Column::Secret)
        return {textSize, look::brand, true};
    const Qt::Alignment alignment = style == Column::Number ? Qt::AlignRight
                                    : style == Column::Mark ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
    return {textSize, look::of(tone).text, false, alignment};
}

TextStyle headingStyleOf(Column::Style style)
{
    return {18, look::muted, true, styleOf(style, Tone::Plain).alignment};
}

double leastWidth(PdfSheet& sheet, const Table& table, qsizetype index)
{
    const Column& column = table.columns[index];
    if (column.style == Column::Prose)
        return narrowestProse;
    if (column.style == Column::Bar)
        return barWidth + 2 * padding;
    double widest = sheet.measure(column.heading, headingStyleOf(column.style)).width();
    const TextStyle style = styleOf(column.style, Tone::Plain);
    for (const QList<Cell>& row : table.rows)
        widest = std::max(widest, sheet.measure(row[index].text, style).width());
    // The text gets padding on both sides and 2 units to spare: a widest text of 100 needs 126,
    // while one of 30 comes to 56 and is raised to 58.
    return std::clamp(widest + 2 * padding + 2, markWidth, widestLabel);
}

/// Splits the columns into runs that fit the page, and stretches each run to fill it.
QList<QList<Slot>> layOut(PdfSheet& sheet, const Table& table)
{
    // The first column, which names the row, opens every run. It is read without a check, so a
    // table with rows must have at least one column.
    const Slot first{0, leastWidth(sheet, table, 0)};
    QList<QList<Slot>> runs{{first}};
    QList<double> spare{PdfSheet::width - first.width};
    for (qsizetype column = 1; column < table.columns.size(); ++column) {
        const Slot slot{column, leastWidth(sheet, table, column)};
        // If the first column takes 200 of 1046, then 846 is left. Two columns of 300 fit and
        // leave 246, so a third starts a new run beside the first column again.
        if (slot.width > spare.last()) {
            runs.push_back({first});
            spare.append(PdfSheet::width - first.width);
        }
        runs.last() << slot;
        spare.last() -= slot.width;
    }

    const auto isProse = [&](const Slot& slot) {
        return table.columns[slot.column].style == Column::Prose;
    };
    for (QList<Slot>& run : runs) {
        const auto prose = static_cast<double>(std::ranges::count_if(run, isProse));
        // `spare` has one entry for each run and is used up in step with them, so it is empty
        // exactly when the last run is reached.
        const double extra = spare.takeFirst();
        // The last few columns of a wide table stay beside their names.
        if (runs.size() > 1 && spare.isEmpty())
            break;
        // Prose columns share all the extra width, as they gain most from it: 246 over two of them
        // is 123 each, and the rest stay as they are. Without prose, three columns would get 82
        // each.
        for (Slot& slot : run)
            slot.width += prose > 0 ? (isProse(slot) ? extra / prose : 0)
                                    : extra / static_cast<double>(run.size());
    }
    return runs;
}

QString withSymbol(const QString& text, Tone tone)
{
    // Trimming removes the space that is left over when the tone has no symbol or the text is
    // empty.
    return (QString(look::of(tone).symbol) + u' ' + text).trimmed();
}

void printBar(PdfSheet& sheet, const QRectF& box, const Cell& cell)
{
    constexpr double thickness = 12;
    const look::ToneLook& tone = look::of(cell.tone);
    // The bar leaves room at its right for the label. In a column of the least width the inner box
    // is 200, so the bar is 200 - 84 - 12 = 104 long, and a share of 0.5 fills 52 of it. The share
    // must be set, which `printCell` checks.
    QRectF bar(box.left(), box.center().y() - thickness / 2, box.width() - barLabelWidth - padding,
               thickness);
    sheet.fill(bar, "#E7EAE6", thickness / 2);
    bar.setWidth(bar.width() * *cell.share);
    sheet.fill(bar, tone.bar, thickness / 2);
    sheet.write(box, withSymbol(cell.text, cell.tone), {19, tone.text, true, Qt::AlignRight});
}

void printCell(PdfSheet& sheet, const QRectF& box, const Cell& cell, Column::Style style)
{
    const QRectF inner = box.adjusted(padding, 0, -padding, 0);
    if (cell.share) {
        printBar(sheet, inner, cell);
    } else if (style == Column::Mark && cell.tone != Tone::Muted) {
        // Sized from the whole box rather than the padded one, since padding would take 24 of a
        // mark column's 58. There the chip is 54 wide, and in wider columns it stops at 87.
        QRectF chip(0, 0, std::min(box.width() - 4, 1.5 * markWidth), rowHeight - padding);
        chip.moveCenter(box.center());
        printChip(sheet, chip, cell.text, cell.tone);
    } else {
        // A muted mark comes here too and is printed as plain centred text, without a chip.
        sheet.write(inner, cell.text, styleOf(style, cell.tone));
    }
}

template <typename Print>
void acrossRow(const QRectF& line, const QList<Slot>& run, Print print)
{
    double x = line.left();
    for (const Slot& slot : run)
        print(QRectF(std::exchange(x, x + slot.width), line.top(), slot.width, line.height()),
              slot.column);
}

void printHeadingRow(PdfSheet& sheet, const Table& table, const QList<Slot>& run)
{
    const QRectF line = sheet.take(rowHeight);
    sheet.fill(line, "#EEF1EE", padding);
    acrossRow(line, run, [&](const QRectF& box, qsizetype index) {
        const Column& column = table.columns[index];
        sheet.write(box.adjusted(padding, 0, -padding, 0), column.heading,
                    headingStyleOf(column.style));
    });
}

void printRun(PdfSheet& sheet, const Table& table, const QList<Slot>& run)
{
    // Keeps the heading row on the same page as a first row of ordinary height.
    sheet.makeRoom(2 * rowHeight);
    printHeadingRow(sheet, table, run);
    for (const QList<Cell>& row : table.rows) {
        double height = rowHeight;
        for (const Slot& slot : run) {
            const Column::Style style = table.columns[slot.column].style;
            // Any other slot is as wide as its longest text needs, so its cells fit on one line
            // and the ordinary row height will do.
            if (style == Column::Prose || slot.width >= widestLabel) {
                const QSizeF size = sheet.measure(
                    row[slot.column].text, styleOf(style, Tone::Plain), slot.width - 2 * padding);
                height = std::max(height, size.height() + 1.5 * padding);
            }
        }
        // Must come before the row takes its height. If the page was turned, the position is at
        // the top of the new one, and the headings go there first.
        if (sheet.makeRoom(height))
            printHeadingRow(sheet, table, run);
        const QRectF line = sheet.take(height);
        sheet.fill(QRectF(line.bottomLeft(), QSizeF(line.width(), 1)), look::line);
        acrossRow(line, run, [&](const QRectF& box, qsizetype index) {
            printCell(sheet, box, row[index], table.columns[index].style);
        });
    }
    sheet.take(spaceAfterTable);
}

} // namespace

void printChip(PdfSheet& sheet, const QRectF& box, const QString& text, Tone tone)
{
    // The symbol is added here, so callers pass the bare text and allow for the symbol in the
    // width of the box.
    sheet.fill(box, look::of(tone).ground, 10);
    sheet.write(box, withSymbol(text, tone), {17, look::of(tone).text, true, Qt::AlignHCenter});
}

void printTable(PdfSheet& sheet, const Table& table)
{
    // Holds the table's heading, the heading row and a first row together: 60 + 48 + 48 = 156 of
    // the 192 asked for.
    sheet.makeRoom(4 * rowHeight);
    if (!table.heading.isEmpty())
        sheet.write(sheet.take(rowHeight + padding), table.heading, {27, look::ink, true});
    if (table.rows.isEmpty()) {
        const QRectF box = sheet.take(3 * rowHeight);
        sheet.fill(box, look::paper, 16);
        sheet.write(box, table.whenEmpty, {textSize, look::muted, false, Qt::AlignHCenter});
        sheet.take(spaceAfterTable);
        return;
    }
    for (const QList<Slot>& run : layOut(sheet, table))
        printRun(sheet, table, run);
}

} // namespace orv::server
