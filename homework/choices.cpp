/*
 * Builds the lists that the homework screens offer, from a membership type, from parsed server
 * replies or from the question bank. A source with nothing to offer gives an empty list, not an
 * error. Activities are narrowed by topic, and questions by kind and topic, with the current
 * design deciding which of them start ticked.
 */
#include "homework/choices.h"

#include "bank/questionbank.h"

#include <QCoreApplication>

#include <map>

namespace orv {
namespace {

struct Membership
{
    int type;
    int firstYear;
    int lastYear;
};

// Both end years are included: type 2 gives Year 1 to Year 6, six choices.
constexpr Membership memberships[] = {
    {1, 1, 11}, {2, 1, 6}, {3, 7, 13}, {4, 7, 11}, {5, 12, 13}, {6, 1, 13}, {7, 1, 13},
};

constexpr std::array kindsInListOrder{
    ActivityKind::TrueOrFalse, ActivityKind::SortIt,     ActivityKind::MultipleChoice,
    ActivityKind::Matching,    ActivityKind::DoItImages, ActivityKind::DoItEvidence,
    ActivityKind::Sequencing,
};

Choice named(const QString& name)
{
    return {name, name};
}

} // namespace

Choices yearChoices(double membershiptype)
{
    Choices years;
    for (const Membership& membership : memberships) {
        // The type is compared as a double, so 2.5 or NaN matches no row and the list stays empty.
        if (membership.type != membershiptype)
            continue;
        for (int year = membership.firstYear; year <= membership.lastYear; ++year) {
            years.append({QCoreApplication::translate("Homework", "Year %1").arg(year),
                          QString::number(year)});
        }
    }
    return years;
}

Choices classChoices(const LooseValue& datagrouplist)
{
    Choices classes;
    for (const LooseValue& group : datagrouplist.elements())
        classes.append(named(group["classname"].text()));
    // "ALL" is added only above real classes, so an empty reply stays empty.
    if (!classes.isEmpty())
        classes.prepend(named("ALL"));
    return classes;
}

Choices studentChoices(const LooseValue& students)
{
    Choices choices;
    for (const LooseValue& student : students.elements())
        choices.append({student["name"].text(), student["qmxid"].text()});
    return choices;
}

Choices topicChoices(const QuestionBank& bank)
{
    Choices topics;
    for (const QString& topic : bank.booklist2())
        topics.append(named(topic));
    return topics;
}

Choices activityChoices(const QuestionBank& bank, const QString& topic)
{
    Choices activities;
    for (const ActivityKind kind : kindsInListOrder) {
        if (!bank.available(kind, topic).empty())
            activities.append(named(traits(kind).homeworkLabel));
    }
    return activities;
}

Choices questionChoices(const QuestionBank& bank, ActivityKind kind, const QString& topic,
                        const HomeworkTask& design)
{
    // The map sorts ids as text, "10" before "2", and emplace keeps the first record where an id
    // is repeated.
    std::map<QString, QString> keysById;
    for (const BankRecord* record : bank.available(kind, topic))
        keysById.emplace(record->activitynum, record->key);

    Choices questions;
    // A design stores the homework label and the id, so the same pair is built here to look a
    // question up.
    for (const auto& [id, key] : keysById)
        questions.append(
            {key, id, design.contains(HomeworkTaskItem{traits(kind).homeworkLabel, id})});
    return questions;
}

} // namespace orv
