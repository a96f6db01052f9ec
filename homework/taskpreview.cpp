/*
 * Plays a design through to the teacher, one question at a time, on the activity screens
 * themselves. The questions wait in a queue: each step takes the first, lets the engines show it
 * and slides its screen in. m_screen is set only while a preview is on, which lets the ways out be
 * called at any time. A preview ends by sliding back to the design, or at once on a reset.
 */
#include "homework/taskpreview.h"

#include "platform/stage.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/shell.h"

namespace orv {
namespace {

constexpr double barX = 25;
constexpr Timing afterSlide{.delay = 500ms};

} // namespace

TaskPreview::TaskPreview(const Shell& shell, Engines& engines)
    : m_shell(shell)
    , m_engines(engines)
    , m_bar(shell.stage["nextpreviewquestion"])
    , m_design(shell.stage["homeworkset2"])
    , m_questionprogress(shell.stage["questionprogress"])
{
    connect(&shell.screens, &ScreenReset::wasReset, this, &TaskPreview::abandon);
}

void TaskPreview::previewtaskbuttonpress(const HomeworkTask& design)
{
    // A choice of the school's that was saved while the design was open may have switched some
    // of its records off since they were picked. A student would not meet them either.
    m_previewtaskarray = m_engines.questionsOf(design);
    m_previewtaskarray.removeIf([](const Engines::TaskQuestion& item) { return !item.record; });
    if (m_previewtaskarray.isEmpty()) {
        Overlays::showAtOnce(m_shell.stage["noactivity"]);
        return;
    }
    // Taken before the first question leaves the queue, since the progress text is worked out from
    // it.
    m_total = m_previewtaskarray.size();
    gotopreviewhomework();

    m_design.raise().slideToX(place::left);
    m_bar.slideToX(barX);
    m_bar["backpreviewtask"].wire([this] { removehomeworkpreviewfeatures(); });
    m_bar["nextpreviewtask"].wire([this] { nextpreviewtaskbuttonpress(); });
}

// Needs a question in the queue; both callers check that first.
void TaskPreview::gotopreviewhomework()
{
    // The screens all go back to the right, because the last one left to the left and may be
    // needed again. Stopping a slide first keeps it from moving a screen after it is placed.
    for (const ActivityKind kind : activityKinds)
        screenOf(kind).stopTween().place({place::right, place::activity, 1});

    const Engines::TaskQuestion item = m_previewtaskarray.takeFirst();
    m_engines.preview(item.kind, *item.record);
    m_screen = &screenOf(item.kind);
    m_screen->slideToX(0);

    m_bar["homeworkpreviewtype"].setText(traits(item.kind).homeworkLabel);
    // The current question has left the queue already: with 3 in all and 2 waiting, this is
    // question 1.
    m_questionprogress
        .setText(Engines::questionProgress(m_total - m_previewtaskarray.size(), m_total))
        .fadeTo(1, afterSlide);
}

void TaskPreview::nextpreviewtaskbuttonpress()
{
    // An empty queue means the last question is on show, so next ends the preview. Otherwise the
    // next one waits for the slide to end, as setting it up moves all the screens.
    if (m_previewtaskarray.isEmpty())
        removehomeworkpreviewfeatures();
    else
        m_screen->slideToX(place::left, {}, [this] { gotopreviewhomework(); });
}

void TaskPreview::removehomeworkpreviewfeatures()
{
    // Also called whenever a task has been set, mostly with no preview open; going on would slide
    // the design back in.
    if (!m_screen)
        return;
    finish();
    for (const ActivityKind kind : activityKinds)
        screenOf(kind).slideToX(place::right);
    m_questionprogress.fadeTo(0, afterSlide);
    m_bar.slideToX(place::right);
    m_design.slideToX(0);
}

/// For a log-out that was asked for before the menu was hidden, and is confirmed in the preview.
void TaskPreview::abandon()
{
    if (!m_screen)
        return;
    // Things are put in place at once rather than slid away, and the design is left where it is.
    m_screen->stopTween().place({.y = place::parked});
    m_bar.stopTween().place({.x = place::right});
    m_questionprogress.stopTween();
    finish();
}

// Shared by both ways out. Unwiring the buttons keeps a tap on the departing bar from asking for
// another question.
void TaskPreview::finish()
{
    m_screen = nullptr;
    m_shell.stage.clearFocus();
    m_bar["backpreviewtask"].unwire();
    m_bar["nextpreviewtask"].unwire();
    m_engines.endPreview();
}

Clip& TaskPreview::screenOf(ActivityKind kind) const
{
    return m_shell.stage[traits(kind).panel];
}

} // namespace orv
