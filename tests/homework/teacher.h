#pragma once

#include "bank/bankrecord.h"
#include "tests/support/testapp.h"

#include <algorithm>

/// The parts of the staff's homework screens, and the steps that several tests take on them.
namespace orv::test {

inline const QString tasksList = "textselection2";
inline const QString years = "homeworkset1/yeargroups";
inline const QString classes = "homeworkset1/classnames";
inline const QString students = "homeworkset1/studentnames";
inline const QString topics = "homeworkset2";
inline const QString activities = "homeworkset2/activityselection";
inline const QString questions = "homeworkset2/questionselection";
inline const QString previewNext = "nextpreviewquestion/nextpreviewtask";
inline const QString previewBack = "nextpreviewquestion/backpreviewtask";

/// It has records of all seven kinds.
inline const QString fullTopic = "Ecosystems";

inline const BankRecord& firstRecord(ActivityKind kind)
{
    return *std::ranges::find(bankTable(kind), fullTopic, &BankRecord::topic);
}

inline void openRecipients(TestApp& app)
{
    app.tap("skillsoverview");
    app.tapRow(tasksList, "Homework task");
}

/// Ticks the full topic, and the first record of each of the kinds.
inline void design(TestApp& app, std::span<const ActivityKind> kinds)
{
    app.tapRow(topics, fullTopic);
    for (const ActivityKind kind : kinds) {
        app.tapRow(activities, traits(kind).homeworkLabel);
        app.tapRow(questions, firstRecord(kind).key);
    }
}

inline QString progressLine(int question, int total)
{
    return QString("Question %1 of %2").arg(question).arg(total);
}

} // namespace orv::test
