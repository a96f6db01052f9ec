#include "classes/textoptionrows.h"

#include "bank/questionbank.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace orv {
namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TextOptions)
};

QString paragraph(const char* style, const QString& text)
{
    return QString(R"(<div style="%1">%2</div>)")
        .arg(style, text.toHtmlEscaped().replace(u'\n', "<br>"));
}

QString detailOf(ActivityKind kind, const BankRecord& record)
{
    if (kind != ActivityKind::SortIt)
        return record.key;
    return record.key + u'\n' + record["group1title"] + ", " + record["group2title"];
}

LooseValue selectionEntry(const TextOptionRow& row, bool withTopic)
{
    std::vector<LooseValue::Member> members;
    if (withTopic)
        members.emplace_back("to", row.topic);
    members.emplace_back("t", row.record ? row.record->activitynum : QString());
    members.emplace_back("a", row.kind ? traits(*row.kind).textOptionsLabel : QString());
    return LooseValue::object(members);
}

/// The server is sent a slightly different form for each kind of tap.
QString selectionAfter(const TextOptionRow& tapped, const std::vector<TextOptionRow>& rows)
{
    const bool withTopics = tapped.kind.has_value();
    const bool withGroupRows = tapped.record != nullptr;
    std::vector<LooseValue> entries;
    for (const TextOptionRow& row : rows) {
        if (row.on && (row.record || withGroupRows))
            entries.push_back(selectionEntry(row, withTopics));
    }
    return LooseValue::array(entries).toJson();
}

} // namespace

bool TextOptionRow::covers(const TextOptionRow& other) const
{
    return topic == other.topic && (!kind || kind == other.kind)
           && (!record || record == other.record);
}

QString TextOptionRow::markup() const
{
    constexpr char large[] = "font-size:20px; font-weight:bold";
    constexpr char medium[] = "font-size:15px";
    constexpr char small[] = "font-size:10px";

    if (!kind) {
        const QString text =
            on ? Text::tr("ADDED ALL %1 ACTIVITIES") : Text::tr("REMOVED ALL %1 ACTIVITIES");
        return paragraph(large, text.arg(topic));
    }
    const QString& label = traits(*kind).textOptionsLabel;
    if (!record)
        return paragraph(large, Text::tr("ADD/REMOVE ALL"))
               + paragraph(medium, topic + u' ' + label);
    return paragraph(medium, label.toUpper() + u' ' + topic)
           + paragraph(small, detailOf(*kind, *record));
}

std::vector<TextOptionRow> textOptionRows(const QuestionBank& bank)
{
    const QStringList topics = booklist();
    const QStringList topicsInUse = bank.booklist2();
    std::vector<TextOptionRow> rows;
    for (const QString& topic : topics)
        rows.push_back({.topic = topic, .on = topicsInUse.contains(topic)});

    for (const ActivityKind kind : activityKinds) {
        for (const QString& topic : topics) {
            const AvailableSet available = bank.available(kind, topic);
            const QSet<const BankRecord*> switchedOn(available.begin(), available.end());
            for (const BankRecord& record : bankTable(kind)) {
                if (record.topic == topic)
                    rows.push_back({topic, kind, &record, switchedOn.contains(&record)});
            }
            rows.push_back({.topic = topic, .kind = kind, .on = !available.empty()});
        }
    }
    return rows;
}

std::optional<QString> switchTextOption(std::vector<TextOptionRow>& rows, std::size_t tapped)
{
    const TextOptionRow before = rows.at(tapped);
    const auto isCoveredRecord = [&before](const TextOptionRow& row) {
        return row.record && before.covers(row);
    };
    if (std::ranges::none_of(rows, isCoveredRecord))
        return std::nullopt;

    for (TextOptionRow& row : rows) {
        if (before.covers(row))
            row.on = !before.on;
    }
    return selectionAfter(before, rows);
}

} // namespace orv
