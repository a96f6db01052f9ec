/*
 * Turns the lists in a server reply into sets of pointers to the built-in records, and answers
 * questions about those sets. What readAvailableLists() returns is what receive() takes; it has
 * filterTable() pick the named records of each kind, and the queries then read the sets.
 */
#include "bank/questionbank.h"

#include <QHash>

#include <algorithm>
#include <set>

namespace orv {

std::optional<AvailableLists> readAvailableLists(const LooseValue& reply)
{
    AvailableLists lists;
    for (const ActivityKind kind : activityKinds) {
        const LooseValue member = reply[traits(kind).listKey];
        // Such a kind stays without a list, so receive() leaves its set alone. A list that names
        // nothing is different: it empties the set.
        if (!member.isTruthy())
            continue;
        lists[kind] = LooseValue::parse(member.text());
        if (lists[kind]->isMissing())
            return std::nullopt;
    }
    return lists;
}

AvailableSet filterTable(std::span<const BankRecord> table, const LooseValue& list)
{
    // Counting first keeps bank order whatever the order of the list: if it names "7", "3", "7",
    // the set holds record 3 once, then record 7 twice. A title that matches no record is dropped.
    QHash<QString, std::size_t> timesNamed;
    for (const LooseValue& element : list.elements())
        ++timesNamed[element["title"].text()];

    AvailableSet set;
    for (const BankRecord& record : table)
        set.insert(set.end(), timesNamed.value(record.activitynum), &record);
    return set;
}

QStringList booklist()
{
    std::set<QString> topics;
    for (const ActivityKind kind : activityKinds) {
        for (const BankRecord& record : bankTable(kind))
            topics.insert(record.topic);
    }
    return {topics.begin(), topics.end()};
}

void QuestionBank::receive(const AvailableLists& lists)
{
    for (const ActivityKind kind : activityKinds) {
        if (lists[kind])
            m_sets[kind] = filterTable(bankTable(kind), *lists[kind]);
    }
}

void QuestionBank::clear()
{
    m_sets = {};
}

AvailableSet QuestionBank::available(ActivityKind kind, const QString& topic) const
{
    AvailableSet records = m_sets[kind];
    std::erase_if(records, [&](const BankRecord* record) { return record->topic != topic; });
    return records;
}

const BankRecord* QuestionBank::find(ActivityKind kind, const QString& activitynum) const
{
    const auto found = std::ranges::find(m_sets[kind], activitynum, &BankRecord::activitynum);
    return found == m_sets[kind].end() ? nullptr : *found;
}

QStringList QuestionBank::booklist2() const
{
    std::set<QString> topics;
    for (const ActivityKind kind : activityKinds) {
        for (const BankRecord* record : m_sets[kind])
            topics.insert(record->topic);
    }
    return {topics.begin(), topics.end()};
}

} // namespace orv
