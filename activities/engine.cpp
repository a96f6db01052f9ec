/*
 * Gives every activity kind its panel and homework label, both looked up by kind, and makes the
 * mark for one-tap questions, where a wrong answer scores 0 and waits for Next.
 */
#include "activities/engine.h"

#include "platform/stage.h"
#include "shell/shell.h"

namespace orv {

Mark Mark::outOfOne(bool right)
{
    return right ? Mark{.score = 1, .then = Then::MoveOn} : Mark{};
}

Engine::Engine(const Shell& shell, ActivityKind kind)
    : m_kind(kind)
    , m_panel(shell.stage[traits(kind).panel])
{
    m_panel["backtomenu"].setText(traits(kind).homeworkLabel);
}

void Engine::setPreviewing(bool previewing)
{
    m_panel["backtomenu"].setVisible(!previewing);
}

} // namespace orv
