/*
 * Makes the cells, tallies and short texts that the reports are built from. A Tally gathers marks,
 * its share picks a Tone on the given scale, and scoreCell joins the two into a coloured bar.
 */
#include "server/reports/report.h"

#include <QLocale>

#include <algorithm>
#include <set>

namespace orv::server {

Cell::Cell(QString words, Tone colour)
    : text(std::move(words))
    , tone(colour)
{}

Cell::Cell(const char* words, Tone colour)
    : Cell(QString::fromUtf8(words), colour)
{}

Cell::Cell(int number, Tone colour)
    : Cell(QString::number(number), colour)
{}

QList<Tone> Report::legend() const
{
    std::set<Tone> used;
    for (const Table& table : tables) {
        for (const QList<Cell>& row : table.rows) {
            for (const Cell& cell : row)
                used.insert(cell.tone);
        }
    }
    // Relies on the order of the Tone enum: the set is sorted by it, and cutting after `Muted`
    // drops the two tones that need no explaining.
    return {used.upper_bound(Tone::Muted), used.end()};
}

void Tally::add(int mark, int maximum)
{
    *this += {std::min(mark, maximum), maximum, 1};
}

Tally& Tally::operator+=(const Tally& other)
{
    scored += other.scored;
    available += other.available;
    answers += other.answers;
    return *this;
}

QString Tally::percent() const
{
    // Tests the answers first because an empty tally has a share of 1, which would read as 100%.
    return answers > 0 ? QString::number(qRound(100 * share())) + u'%' : "–";
}

Tone toneOf(double share, Scale scale)
{
    // Exactly 0.75 is right for a gap mark but only nearly right for an activity.
    const auto reaches = [&](double level) {
        return scale == Scale::GapMarks ? share >= level : share > level;
    };
    if (reaches(0.75))
        return Tone::Right;
    return reaches(0.5) ? Tone::Nearly : Tone::Wrong;
}

Cell scoreCell(const Tally& tally, Scale scale, const char* whenUnanswered)
{
    if (tally.answers == 0)
        return {whenUnanswered, Tone::Muted};
    Cell cell(tally.percent(), toneOf(tally.share(), scale));
    cell.share = tally.share();
    return cell;
}

Cell barCell(const QString& text, double part, double whole)
{
    Cell cell(text);
    cell.share = whole > 0 ? part / whole : 0;
    return cell;
}

Cell blankCell()
{
    Cell cell("–", Tone::Muted);
    // Set but empty, which differs from unset.
    cell.csvText = QString();
    return cell;
}

Cell dateCell(const QDateTime& time, const char* whenNever)
{
    if (!time.isValid())
        return {whenNever, Tone::Muted};
    return QLocale::c().toString(time.toLocalTime().date(), u"d MMM yyyy");
}

QString outOf(qsizetype some, qsizetype all)
{
    return QString("%1 of %2").arg(some).arg(all);
}

QString longDate(QDate date)
{
    return QLocale::c().toString(date, u"d MMMM yyyy");
}

} // namespace orv::server
