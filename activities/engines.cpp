/*
 * Drives one activity engine at a time through a loop. transitionto() brings its panel in,
 * transitiontoquestion() shows the head of m_dataquestionarray, the engine emits marked, and
 * submittoserver() records and sends the score. The save's outcome then leads on to
 * nextqubuttonpress() or re-arms the same question. Self-study fills the array with a topic's
 * lowest-scored records, while homework puts a single record in it for each task item. Both modes
 * rest on m_engine and m_topic, so transitionto() has to come before a question is set up.
 */
#include "activities/engines.h"

#include "activities/doit.h"
#include "activities/matching.h"
#include "activities/multiplechoice.h"
#include "activities/sequencing.h"
#include "activities/sortit.h"
#include "activities/trueorfalse.h"
#include "common/sessionstate.h"
#include "platform/clock.h"
#include "platform/stage.h"
#include "shell/mainmenu.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/shell.h"

namespace orv {
namespace {

constexpr Duration pauseOnRightAnswer = 1000ms;

// The sorting, do-it and sequencing engines keep a reference to the one markit button, which
// therefore has to outlive them.
std::unique_ptr<Engine> makeEngine(ActivityKind kind, const Shell& shell, BandButton& markit)
{
    switch (kind) {
    case ActivityKind::SortIt:
        return std::make_unique<SortIt>(shell, markit);
    case ActivityKind::TrueOrFalse:
        return std::make_unique<TrueOrFalse>(shell);
    case ActivityKind::MultipleChoice:
        return std::make_unique<MultipleChoice>(shell);
    case ActivityKind::Matching:
        return std::make_unique<Matching>(shell);
    case ActivityKind::DoItImages:
    case ActivityKind::DoItEvidence:
        return std::make_unique<DoIt>(shell, kind, markit);
    case ActivityKind::Sequencing:
        return std::make_unique<Sequencing>(shell, markit);
    }
    Q_UNREACHABLE();
}

QStringList keysOf(const AvailableSet& records)
{
    QStringList keys;
    for (const BankRecord* record : records)
        keys.append(record->key);
    return keys;
}

} // namespace

Engines::Engines(const Shell& shell, Coursework& coursework, const QuestionBank& bank)
    : m_shell(shell)
    , m_coursework(coursework)
    , m_bank(bank)
    , m_questionprogress(shell.stage["questionprogress"])
    , m_markit(shell.stage["markit"])
    , m_nextqu(shell.stage["nextqu"])
    , m_overlays(shell.overlays)
{
    for (const ActivityKind kind : activityKinds) {
        m_engines[kind] = makeEngine(kind, shell, m_markit);
        const Engine* engine = m_engines[kind].get();
        // Connected once for each engine, so the check matters: a mark counts only from the engine
        // in use, not from one that is previewing or has been left.
        connect(engine, &Engine::marked, this, [this, engine](const Mark& mark) {
            if (engine == m_engine)
                submittoserver(mark);
        });
    }
}

void Engines::gotospecificactivity(ActivityKind kind, const QString& topic)
{
    m_doinghomework = false;
    // Comes before the check for an empty round, because both the round and the way back to the
    // menu need m_engine to be set.
    transitionto(kind, topic);
    builddataquestionarray();
    if (!m_dataquestionarray.isEmpty()) {
        transitiontoquestion();
        return;
    }
    backtomenubuttonpress();
    Overlays::showAtOnce(m_shell.stage["noactivity"]);
}

bool Engines::canRun(const HomeworkTask& task) const
{
    return !questionsOf(task).isEmpty();
}

void Engines::transitiontotaskquestion(const HomeworkTask& task)
{
    m_doinghomework = true;
    m_homeworkquestionset = questionsOf(task);
    m_questionprogressvalue = 0;
    // The total is fixed here, since transitiontonexttaskitem() takes items off the set as the run
    // goes on.
    m_questionprogresstotal = m_homeworkquestionset.size();
    if (m_homeworkquestionset.isEmpty())
        m_shell.menu.backtomainmenu(MainMenu::From::Homework);
    else
        transitiontonexttaskitem();
}

void Engines::preview(ActivityKind kind, const BankRecord& record)
{
    // m_engine stays as it is, and ask() is not called, so engines that take answers only once
    // asked stay inert here.
    Engine& engine = *m_engines[kind];
    engine.setPreviewing(true);
    engine.setupquestion(record);
}

void Engines::endPreview()
{
    for (const ActivityKind kind : activityKinds)
        m_engines[kind]->setPreviewing(false);
}

void Engines::congratulateOnTask(bool withdrawn)
{
    Clip& panel = m_shell.stage["greatjob2"];
    // A withdrawn task is not one done: the panel shows the symbol of a note, not a tick.
    panel["symbol"].set("name", withdrawn ? "info" : "assignment_turned_in");
    panel["title"].setText(withdrawn ? tr("Task withdrawn") : tr("Great job!"));
    panel["message"].setText(
        withdrawn
            ? tr("Your teacher has withdrawn this task. Your answers still count as practice.")
            : tr("You have finished this task, and your marks are saved."));
    m_overlays.congratulate(panel, [this] { backtomenubuttonpress(); });
}

QString Engines::questionProgress(qsizetype number, qsizetype total)
{
    return tr("Question %1 of %2").arg(number).arg(total);
}

// Items with an unknown label are dropped until a record has been found, so a list that is not
// empty starts with a record, and transitiontonexttaskitem() can use it unchecked. For example,
// unknown, known, switched off, unknown gives two entries: the record and one without a record.
QList<Engines::TaskQuestion> Engines::questionsOf(const HomeworkTask& task) const
{
    QList<TaskQuestion> questions;
    for (const HomeworkTaskItem& item : task) {
        const auto kind = kindLabelled(&KindTraits::homeworkLabel, item.activity);
        if (const BankRecord* record = kind ? m_bank.find(*kind, item.id) : nullptr)
            questions.append({*kind, record});
        else if (!kind && !questions.isEmpty())
            questions.append(TaskQuestion{});
    }
    return questions;
}

// Depends on m_engine, so it can be called only between transitionto() and
// backtomenubuttonpress().
ProgressDocument& Engines::progress() const
{
    return m_coursework.progress[m_engine->kind()];
}

void Engines::transitionto(ActivityKind kind, const QString& topic)
{
    m_engine = m_engines[kind].get();
    m_topic = topic;
    // Merged before builddataquestionarray() reads this topic's entries to choose the round.
    progress().merge(kind, topic, keysOf(m_bank.available(kind, topic)));

    m_engine->setPreviewing(false);
    Clip& panel = m_engine->panel();
    panel.place({place::right, place::activity, 1}).slideToX(0);
    panel["backtomenu"].wire([this] { backtomenubuttonpress(); });
    m_questionprogress.fadeTo(1);
}

void Engines::transitiontonexttaskitem()
{
    // The caller makes sure that the set is not empty and that its first item has a record.
    const TaskQuestion item = m_homeworkquestionset.takeFirst();
    transitionto(item.kind, item.record->topic);
    m_dataquestionarray = {item.record};
    transitiontoquestion();
}

void Engines::builddataquestionarray()
{
    const ActivityKind kind = m_engine->kind();
    m_dataquestionarray =
        lowestScored(m_bank.available(kind, m_topic), progress().entries(kind, m_topic));
    m_questionprogressvalue = 0;
    m_questionprogresstotal = m_dataquestionarray.size();
}

void Engines::transitiontoquestion()
{
    // The counter starts at 0 and goes up before it is shown, so the first of five questions reads
    // 1 of 5.
    m_questionprogress.setText(
        questionProgress(++m_questionprogressvalue, m_questionprogresstotal));
    m_engine->setupquestion(*m_dataquestionarray.first());
    // A homework round holds just one record, so the topic's available records go along as
    // padding. In self-study the round itself is passed and the padding is empty.
    m_engine->ask({m_dataquestionarray,
                   m_doinghomework ? m_bank.available(m_engine->kind(), m_topic) : AvailableSet()});
}

void Engines::submittoserver(const Mark& mark)
{
    const ActivityKind kind = m_engine->kind();
    const BankRecord& record = *m_dataquestionarray.first();
    // Recorded before the outcome of the save is known. A failed save does not take the score back
    // here, and a retry records again.
    progress().record(kind, m_topic, record.key, mark.score);

    if (mark.then == Mark::Then::OfferNextAtOnce)
        offerNext();
    m_overlays.beginSave();
    // Both replies are guarded by the question's epoch, so one that arrives after the student has
    // moved on or left does nothing.
    m_shell.outbox.send({kind, record.activitynum, mark.score, mark.scoretosend},
                        m_question.guard([this, then = mark.then] { onSaved(then); }),
                        m_question.guard([this](SaveFault fault) { onNotSaved(fault); }));
}

void Engines::onSaved(Mark::Then then)
{
    m_overlays.endSave();
    if (then == Mark::Then::MoveOn)
        m_shell.clock.after(pauseOnRightAnswer, m_question.guard([this] { nextqubuttonpress(); }));
    else if (then == Mark::Then::OfferNext)
        offerNext();
}

void Engines::onNotSaved(SaveFault fault)
{
    m_overlays.failSave();
    // The button may already be on show, because OfferNextAtOnce brings it in before the reply. It
    // has to go, as the question is to be answered again.
    m_nextqu.hide();
    m_engine->rearm(fault);
}

void Engines::offerNext()
{
    m_nextqu.offer([this] { nextqubuttonpress(); });
}

void Engines::nextqubuttonpress()
{
    // Ending the epoch first drops a pending pause or a late reply, so the press cannot happen
    // twice. As endSave() may then never be called, clear() has to end the save overlay.
    m_question.advance();
    m_overlays.clear();
    // An engine with more to ask about the same record keeps it at the head of the round.
    if (m_engine->askFurther())
        return;

    m_dataquestionarray.removeFirst();
    if (!m_dataquestionarray.isEmpty()) {
        transitiontoquestion();
    } else if (!m_doinghomework) {
        // Never empty: the record just marked has a score.
        builddataquestionarray();
        // The next round is set up first, so that it is ready behind the panel.
        transitiontoquestion();
        m_overlays.congratulate(m_shell.stage["greatjob"]);
    } else if (m_homeworkquestionset.isEmpty()) {
        m_shell.overlays.blockInput();
        emit taskFinished();
    } else if (m_homeworkquestionset.first().record) {
        // Back is unwired because the end of this slide starts the next item. transitionto() wires
        // it again on the panel that comes in.
        m_engine->panel()["backtomenu"].unwire();
        m_engine->panel().slideToX(place::left, {.ease = Ease::ElasticOut},
                                   [this] { transitiontonexttaskitem(); });
    }
}

void Engines::backtomenubuttonpress()
{
    // With m_engine null from here on, a late mark is ignored. The reference to the panel is kept
    // for the slide out.
    Clip& panel = std::exchange(m_engine, nullptr)->panel();
    m_question.advance();
    m_overlays.clear();
    m_markit.withdraw();
    m_nextqu.withdraw();

    m_shell.stage.clearFocus();
    panel["backtomenu"].unwire();
    panel.slideToX(place::farRight, {}, [this] { removeactivityfrom1000(); });
    m_shell.menu.backtomainmenu(m_doinghomework ? MainMenu::From::Homework
                                                : MainMenu::From::Activity);
}

void Engines::removeactivityfrom1000()
{
    // Parks the panels of every kind, as panels that earlier homework items slid to the left are
    // still there.
    for (const ActivityKind kind : activityKinds)
        m_engines[kind]->panel().place({.x = place::parked});
}

} // namespace orv
