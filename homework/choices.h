#pragma once

#include "common/coursework.h"

namespace orv {

class LooseValue;
class QuestionBank;

/// One thing that a teacher can tick while setting homework.
struct Choice
{
    QString text;
    QString value;
    bool ticked = false;
};

using Choices = QList<Choice>;

/// The year groups that a school's membership covers.
[[nodiscard]] Choices yearChoices(double membershiptype);
/// The classes of a class-list reply under "ALL", or nothing if it has none.
[[nodiscard]] Choices classChoices(const LooseValue& datagrouplist);
/// The students of a register, by central-account id.
[[nodiscard]] Choices studentChoices(const LooseValue& students);

[[nodiscard]] Choices topicChoices(const QuestionBank& bank);
/// The homework labels of the kinds that the topic has records of.
[[nodiscard]] Choices activityChoices(const QuestionBank& bank, const QString& topic);
/// In the text order of their ids, and ticked if the design holds them.
[[nodiscard]] Choices questionChoices(const QuestionBank& bank, ActivityKind kind,
                                      const QString& topic, const HomeworkTask& design);

} // namespace orv
