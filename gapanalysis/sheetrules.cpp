/*
 * Turns the server's loosely typed JSON into list rows and questions, and holds the rules for
 * marks: their colour, the numbers to save and which are too high. The functions share no state.
 * Both saving and impossibleMark take their numbers from outcomesOf, so the check sees the values
 * that are posted.
 */
#include "gapanalysis/sheetrules.h"

#include "common/loosevalue.h"

#include <cmath>

namespace orv {
namespace {

constexpr int aboveMaximum = 2;
constexpr int nearly = 7;

} // namespace

QList<ListRow> namedRows(const QString& json)
{
    const std::vector<LooseValue> elements = LooseValue::parse(json).elements();
    QList<ListRow> rows;
    // A list whose first element is not truthy counts as empty, just like one with no elements.
    if (elements.empty() || !elements.front().isTruthy())
        return rows;
    for (const LooseValue& element : elements) {
        rows.append({.text = element["name"].text(),
                     .frame = rowframe::stripeAt(rows.size()),
                     .values = {{"id", element["id"].text()}}});
    }
    return rows;
}

double idOf(const ListRow& row)
{
    return toNumber(row.values["id"].toString());
}

std::optional<QList<GapQuestion>> readSheet(const QString& json)
{
    const LooseValue sheet = LooseValue::parse(json);
    if (!sheet.isObject())
        return std::nullopt;

    const std::vector<LooseValue> myresults = sheet["myresults"].elements();
    QList<GapQuestion> questions;
    for (const LooseValue& row : sheet["gapanalysis"].elements()) {
        const auto position = static_cast<std::size_t>(questions.size());
        // Saved marks belong to questions by position. With three questions and saved marks of "4"
        // and "", the marks become "4", "0" and "0".
        const QString saved = position < myresults.size() ? myresults[position].text() : QString();
        questions.append({decodeSkill(row["skill"].text()),
                          row["questionno"].text(),
                          row["mark"].text(),
                          saved.isEmpty() ? "0" : saved,
                          {row["ff1"].text(), row["ff1answer"].text(), row["ff1b"].text(),
                           row["ff1banswer"].text(), row["ff1c"].text()}});
    }
    return questions;
}

// Out of 10, an 11 is above the maximum, 8 is right, 5 is nearly and 4 is wrong. With a maximum of
// 0, a mark of 0 counts as right. If either number is NaN, all comparisons fail and the row is
// wrong.
int colourcode(const QString& datavalue, const QString& datatotal)
{
    const double mark = leadingInteger(datavalue);
    const double maximum = leadingInteger(datatotal);
    if (mark > maximum)
        return aboveMaximum;
    if (mark >= 0.75 * maximum)
        return rowframe::right;
    return mark >= 0.5 * maximum ? nearly : rowframe::wrong;
}

GapOutcomes outcomesOf(const QList<GapQuestion>& questions)
{
    GapOutcomes gapoutcome{};
    // The result has a fixed size: later questions are left out and unused places stay 0.
    for (qsizetype k = 0; k < std::min(questions.size(), qsizetype{gapoutcome.size()}); ++k) {
        const double mark = toNumber(questions[k].datavalue);
        // NaN becomes 0 also because it is unequal to itself, and would make the sheet look
        // changed for ever.
        gapoutcome[static_cast<std::size_t>(k)] = std::isnan(mark) ? 0 : mark;
    }
    return gapoutcome;
}

bool withinMaximum(const QString& datavalue, const QString& datatotal)
{
    // No number compares as greater than a maximum that is no number.
    return !(leadingInteger(datavalue) > leadingInteger(datatotal));
}

std::optional<qsizetype> impossibleMark(const QList<GapQuestion>& questions)
{
    const GapOutcomes gapoutcome = outcomesOf(questions);
    for (qsizetype k = 0; k < std::min(questions.size(), qsizetype{gapoutcome.size()}); ++k) {
        // The general limit still catches a mark whose own maximum is no number, which
        // withinMaximum lets pass. The first such row is returned, counted from 0.
        if (gapoutcome[static_cast<std::size_t>(k)] > highestGapMark
            || !withinMaximum(questions[k].datavalue, questions[k].datatotal))
            return k;
    }
    return std::nullopt;
}

} // namespace orv
