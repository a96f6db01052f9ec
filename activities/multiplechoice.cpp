/*
 * Shows a question with its options in random order and marks the first tap. setupquestion() fills
 * the boxes but leaves them inert, and ask() or, after a failed save, rearm() wires them through
 * arm(). answerbuttonpress() unwires them again before it emits marked.
 */
#include "activities/multiplechoice.h"

#include "activities/answers.h"
#include "platform/clip.h"
#include "platform/listrow.h"
#include "shell/shell.h"

namespace orv {
namespace {

constexpr int optionCount = 4;
constexpr int idleFrame = rowframe::stripe;

/// Of the record's field, and of the box.
QString optionName(int position)
{
    // Positions count from 0 and names from 1, so position 0 is answer1 and position 3 is answer4.
    return "answer" + QString::number(position + 1);
}

} // namespace

MultipleChoice::MultipleChoice(const Shell& shell)
    : Engine(shell, ActivityKind::MultipleChoice)
    , m_random(shell.random)
{}

void MultipleChoice::setupquestion(const BankRecord& record)
{
    m_correctanswer = record["correctanswer"];
    m_options.clear();
    for (int position = 0; position < optionCount; ++position)
        m_options.append(record[optionName(position)]);
    // After this a box's number no longer tells which field its text came from, so answers are
    // judged by their text.
    ShuffleArray(m_options, m_random);

    panel()["question"].setText(record["question"]);
    for (int position = 0; position < optionCount; ++position)
        box(position).unwire().setFrame(idleFrame).setText(m_options[position]);
}

void MultipleChoice::ask(const Asking& /*asking*/)
{
    arm();
}

void MultipleChoice::rearm(SaveFault /*fault*/)
{
    arm();
}

Clip& MultipleChoice::box(int position) const
{
    return panel()[optionName(position)];
}

void MultipleChoice::arm()
{
    // The options are not shuffled again, so a retry keeps their places and only clears the
    // colours.
    for (int position = 0; position < optionCount; ++position)
        box(position).setFrame(idleFrame).wire([this, position] { answerbuttonpress(position); });
}

void MultipleChoice::answerbuttonpress(int tapped)
{
    const bool right = isRightOption(m_options[tapped], m_correctanswer);
    for (int position = 0; position < optionCount; ++position) {
        box(position).unwire();
        // After a wrong tap, each box whose text counts as right is shown as such.
        if (!right && isRightOption(m_options[position], m_correctanswer))
            box(position).setFrame(rowframe::right);
    }
    box(tapped).setFrame(right ? rowframe::right : rowframe::wrong);
    emit marked(Mark::outOfOne(right));
}

} // namespace orv
