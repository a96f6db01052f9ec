/*
 * Runs a question with two buttons, of which the first press is marked. setupquestion fills the
 * panel and keeps the right answer, ask wires the buttons, and a press unwires both, shows a tick
 * or cross and emits marked.
 */
#include "activities/trueorfalse.h"

#include "activities/answers.h"
#include "platform/clip.h"
#include "shell/places.h"

namespace orv {
namespace {

constexpr int idleFrame = 1;
constexpr int chosenFrame = 2;

/// The strip's right-hand end is fixed, so moving its left-hand end narrows it from 472 to nothing.
constexpr double tearClosed = 4;
constexpr double tearOpen = 476;

} // namespace

TrueOrFalse::TrueOrFalse(const Shell& shell)
    : Engine(shell, ActivityKind::TrueOrFalse)
{}

void TrueOrFalse::setupquestion(const BankRecord& record)
{
    m_trueorfalseanswer = record["trueorfalse"];
    panel()["tick1"].setFrame(tickframe::blank);
    panel()["tear1"].place({.x = tearClosed}).slideToX(tearOpen);
    panel()["statement"].setText(record["statement"]);
}

void TrueOrFalse::ask(const Asking& /*asking*/)
{
    arm();
}

void TrueOrFalse::rearm(SaveFault fault)
{
    arm();
    // Only a failed connection wipes the tick or cross; after another fault it stays while the
    // buttons work again.
    if (fault == SaveFault::ConnectionFailed)
        panel()["tick1"].setFrame(tickframe::blank);
}

void TrueOrFalse::setPreviewing(bool previewing)
{
    Engine::setPreviewing(previewing);
    // Leaving the preview shows the buttons but does not wire them, so ask or rearm must follow
    // before a press counts.
    for (const bool answer : {true, false})
        button(answer).unwire().setFrame(idleFrame).setVisible(!previewing);
}

Clip& TrueOrFalse::button(bool answer) const
{
    return panel()[answer ? "truebutton" : "falsebutton"];
}

void TrueOrFalse::arm()
{
    for (const bool answer : {true, false})
        button(answer).setFrame(idleFrame).wire([this, answer] { markitbuttonpress(answer); });
}

void TrueOrFalse::markitbuttonpress(bool answer)
{
    const bool right = isRightVerdict(answer, m_trueorfalseanswer);
    button(answer).unwire().setFrame(chosenFrame);
    button(!answer).unwire();
    panel()["tick1"].setFrame(right ? tickframe::tick : tickframe::cross);
    // Comes last, so that a slot that calls rearm at once does not have its wiring undone here.
    emit marked(Mark::outOfOne(right));
}

} // namespace orv
