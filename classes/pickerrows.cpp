/*
 * Builds the rows of the picker lists as plain data, without touching a panel. Rows are appended
 * in order, and a striped row takes its stripe from the size of the list before it joins, so the
 * stripes carry on below any heading row. Both class lists end in the same helper, which copies
 * one pattern row and changes only its text and frame.
 */
#include "classes/pickerrows.h"

#include "bank/questionbank.h"

#include <QCoreApplication>

namespace orv {
namespace {

constexpr int firstYearGroup = 7;
constexpr int lastYearGroup = 13;

class Text
{
    Q_DECLARE_TR_FUNCTIONS(Pickers)
};

/// Adds "ALL" and the classes, each made from the pattern.
void appendClasses(QList<ListRow>& rows, const std::vector<LooseValue>& classes, ListRow pattern)
{
    // Without classes there is no "ALL" row either.
    if (classes.empty())
        return;
    pattern.text = everything;
    pattern.frame = rowframe::stripe;
    rows.append(pattern);
    for (const LooseValue& group : classes) {
        pattern.text = group["classname"].text();
        // With the usage report in row 0 and "ALL" in row 1, the first class gets stripeAt(2).
        pattern.frame = rowframe::stripeAt(rows.size());
        rows.append(pattern);
    }
}

} // namespace

QList<ListRow> yearGroupRows()
{
    QList<ListRow> rows;
    for (int year = firstYearGroup; year <= lastYearGroup; ++year)
        rows.append({QString::number(year), rowframe::stripeAt(rows.size())});
    return rows;
}

QList<ListRow> groupliststage1(const LooseValue& datagrouplist)
{
    const std::vector<LooseValue> classes = datagrouplist.elements();
    QList<ListRow> rows;
    if (!classes.empty()) {
        rows.append({.text = Text::tr("The Ferrow / Usage data report"),
                     .frame = rowframe::usageData,
                     .layout = "textselect",
                     .guarded = false});
    }
    appendClasses(rows, classes, {.layout = "groupexport2"});
    return rows;
}

QList<ListRow> groupliststage2(const LooseValue& datagrouplist, bool withLeagueTable)
{
    QList<ListRow> rows;
    // An empty array still gets this row, although appendClasses then adds nothing below it.
    if (withLeagueTable && datagrouplist.isArray()) {
        rows.append({.text = Text::tr("WEEKLY LEAGUE TABLE"),
                     .frame = rowframe::leagueTable,
                     .layout = "textselect"});
    }
    // Taps belong to the buttons in these rows, so the row itself is not wired.
    appendClasses(rows, datagrouplist.elements(), {.layout = "groupexport", .wired = false});
    return rows;
}

QList<ListRow> analysisRows(const QuestionBank& bank)
{
    QList<ListRow> rows{{Text::tr("SUMMARY OF ALL TOPICS"), rowframe::stripe}};
    for (const QString& topic : bank.booklist2()) {
        // One flag for each entry of activityKinds, in that order.
        QVariantList offered;
        for (const ActivityKind kind : activityKinds)
            offered.append(!bank.available(kind, topic).empty());
        rows.append({.text = topic,
                     .frame = rowframe::stripeAt(rows.size()),
                     .values = {{"offered", offered}},
                     .wired = false});
    }
    return rows;
}

} // namespace orv
