/*
 * Turns a parsed scoreboard into ranked and numbered rows. The entries are sorted on one score
 * field, then appended from the top, so a row's place is simply its position and equal scores
 * still get different numbers. The frame marks out particular rows, by rules that differ between
 * the student board and the two staff views.
 */
#include "classes/scoreboardrows.h"

#include "common/loosevalue.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {
namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(Scoreboards)
};

std::vector<LooseValue> rankedBy(const LooseValue& board, const QString& field)
{
    std::vector<LooseValue> entries = board.elements();
    std::ranges::stable_sort(entries, std::ranges::greater(), [&field](const LooseValue& entry) {
        // NaN compares false with everything, which would break the consistent order that the sort
        // relies on. An entry without a usable score therefore counts as the lowest double and
        // goes last.
        const double score = entry[field].number();
        return std::isnan(score) ? std::numeric_limits<double>::lowest() : score;
    });
    return entries;
}

QString engagementLine(const LooseValue& entry)
{
    return Text::tr("Current points: %1, All points: %2")
        .arg(entry["score"].text(), entry["totalscore"].text());
}

QString achievementLine(const LooseValue& entry)
{
    return Text::tr("Current achievement points: %1").arg(entry["achievementscore"].text());
}

void appendPlace(QList<ListRow>& rows, const LooseValue& entry, const QString& points, int frame)
{
    // The list must hold nothing but earlier places: with two rows in it, this one becomes "3.".
    const QString place = QString::number(rows.size() + 1);
    // One arg call with all three texts fills the markers in a single pass, so a "%3" inside a
    // username is left as it is.
    rows.append({.text = QString("%1. %2\n%3").arg(place, entry["username"].text(), points),
                 .frame = frame,
                 .wired = false});
}

/// Many points, but few of them for achievement.
bool practisesWithoutAchieving(const LooseValue& entry)
{
    constexpr double fewestPoints = 100;
    constexpr double usualRatio = 3.5;
    const double total = entry["totalscore"].number();
    // With 100 achievement points, a total of 350 is exactly 3.5 times as many and does not count,
    // but 351 does. A NaN on either side makes the result false.
    return total > fewestPoints && total > usualRatio * entry["achievementscore"].number();
}

} // namespace

QList<ListRow> studentScoreboardRows(const LooseValue& board)
{
    QList<ListRow> rows;
    for (const LooseValue& entry : rankedBy(board, "score")) {
        // Read through its text, so the number 1 and the text "1" both count.
        const bool isMatch = leadingInteger(entry["match"].text()) == 1;
        appendPlace(rows, entry, engagementLine(entry),
                    isMatch ? rowframe::highlighted : rowframe::otherStripe);
    }
    return rows;
}

QList<ListRow> staffScoreboardRows(const LooseValue& board, ScoreboardView view,
                                   const QString& userid)
{
    const bool engagement = view == ScoreboardView::Engagement;
    QList<ListRow> rows;
    for (const LooseValue& entry : rankedBy(board, engagement ? "score" : "achievementscore")) {
        int frame = rowframe::otherStripe;
        // Tested first, so an entry that also has the viewer's userid gets the highlight instead
        // of the other frame.
        if (engagement && practisesWithoutAchieving(entry))
            frame = rowframe::highlighted;
        else if (entry["idvalue"].text() == userid)
            frame = rowframe::right;
        appendPlace(rows, entry, engagement ? engagementLine(entry) : achievementLine(entry),
                    frame);
    }
    return rows;
}

} // namespace orv
