/*
 * Writes and reads single CSV lines so that csvCells gives back what csvLine was given, as long as
 * no cell holds a line break that the caller splits at.
 */
#include "server/csv.h"

#include "server/failure.h"

#include <algorithm>

namespace orv::server {
namespace {

/// Looks past apostrophes, so that a cell that really starts with one survives the round trip.
bool looksLikeFormula(const QString& cell)
{
    const auto* first = std::ranges::find_if(cell, [](QChar c) { return c != u'\'' && c != u' '; });
    return first != cell.end() && QStringView(u"=+-@\t\r").contains(*first);
}

QString written(QString cell)
{
    if (looksLikeFormula(cell))
        cell.prepend(u'\'');
    if (std::ranges::none_of(std::as_const(cell),
                             [](QChar c) { return QStringView(u"\",;\r\n").contains(c); }))
        return cell;
    return u'"' + cell.replace("\"", "\"\"") + u'"';
}

} // namespace

QString csvLine(const QStringList& cells)
{
    QStringList line;
    std::ranges::transform(cells, std::back_inserter(line), written);
    return line.join(u',');
}

QStringList csvCells(const QString& line)
{
    // Starts with one cell, so an empty line gives one empty cell, not none.
    QStringList cells{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Tested before the single quote, or the first of a doubled pair would close the cell.
        if (quoted && QStringView(line).sliced(i).startsWith(u"\"\""))
            cells.last() += line[++i];
        else if (c == u'"' && (quoted || cells.last().isEmpty()))
            quoted = !quoted;
        else if (c == u',' && !quoted)
            cells.emplaceBack();
        else
            cells.last() += c;
    }
    require(!quoted, "A quoted cell does not end on its line.");

    for (QString& cell : cells) {
        // Takes off just the one apostrophe that was added: '=1 is written as ''=1 and comes back
        // as '=1.
        if (cell.startsWith(u'\'') && looksLikeFormula(cell))
            cell.remove(0, 1);
    }
    return cells;
}

} // namespace orv::server
