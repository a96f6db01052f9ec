/*
 * Shows a picture with its questions, takes the typed answer when Mark is tapped, and reports the
 * result through the marked signal. DoItAttempt keeps the progress and judges the answers, while
 * this class keeps the clips and the answer locked in for the current step. setupquestion has to
 * come first for each record, since everything after it works on the attempt that it creates. ask
 * and rearm only offer Mark, and askFurther does so after moving the same record on to its next
 * question.
 */
#include "activities/doit.h"

#include "activities/bandbutton.h"
#include "bank/pictures.h"
#include "marking/typedanswer.h"
#include "platform/stage.h"
#include "shell/charactersets.h"
#include "shell/places.h"
#include "shell/selection.h"
#include "shell/shell.h"
#include "shell/webviewhost.h"

#include <QThreadPool>

#include <mutex>

namespace orv {

QString answerBoxCharacters(ActivityKind kind)
{
    return characters::capitalsAndDigits + characters::accentedCapitals + ".,$:£ -^/"
           + (kind == ActivityKind::DoItEvidence ? "%" : "");
}

DoIt::DoIt(const Shell& shell, ActivityKind kind, BandButton& markit)
    : Engine(shell, kind)
    , m_shell(shell)
    , m_markit(markit)
    , m_fillinthegaps(panel()["questions"]["fillinthegaps"])
    , m_question1(panel()["questions"]["question1"])
    , m_answerbox(m_question1["answerbox"])
{
    m_answerbox.restrictTo(answerBoxCharacters(kind), longestTypedAnswer);
    panel()["imagereference"].wire([this] { doitimagesevidencezoombuttonpress(); });
}

void DoIt::setupquestion(const BankRecord& record)
{
    // What marking needs of the bank and the word lists is read on another thread when a do-it
    // activity first opens, while the student looks at the picture, so that the first answer is
    // marked as soon as any other and the app holds none of it before.
    static std::once_flag prepared;
    // Both do-it kinds share the flag, so the work is started once in the life of the app,
    // whichever opens first.
    std::call_once(prepared, [] { QThreadPool::globalInstance()->start(&prepareTypedAnswers); });
    m_attempt.emplace(record);
    m_anyLeftBlank = false;
    // If no frame can be had from the record, the previous picture stays, or picture 1 at the
    // start.
    m_imagereference = pictureFrame(record["imagereference"]).value_or(m_imagereference);

    panel()["title"].setText(record["title"]);
    panel()["definition"].setText(record["definition"]);
    panel()["imagereference"].setFrame(m_imagereference).set("file", pictureFile(m_imagereference));
    showStep();
}

void DoIt::ask(const Asking& /*asking*/)
{
    offerMark();
}

void DoIt::rearm(SaveFault /*fault*/)
{
    offerMark();
}

bool DoIt::askFurther()
{
    if (!m_attempt->advance())
        return false;
    showStep();
    offerMark();
    return true;
}

void DoIt::showStep()
{
    const bool gap = m_attempt->isGapStep();
    // The lock belongs to one step. Left in place, it would have the old answer marked against the
    // next question.
    m_lockedAnswer.reset();
    m_fillinthegaps.setVisible(gap).setTakesTaps(true);
    m_question1.setVisible(!gap);
    (gap ? m_fillinthegaps : m_question1["question"]).setText(m_attempt->prompt());
    m_answerbox.setText({}).setTakesTaps(true);
    m_question1["rightanswer"].setText({});
    panel()["tick1"].setFrame(tickframe::blank);
}

void DoIt::offerMark()
{
    m_markit.offer([this] { markitbuttonpress(); });
}

void DoIt::markitbuttonpress()
{
    m_shell.stage.clearFocus();
    const bool gap = m_attempt->isGapStep();
    Clip& box = (gap ? m_fillinthegaps : m_answerbox).setTakesTaps(false);
    // The text is read only at the first Mark of a step. A wrong gap answer is overwritten below
    // with the model answer in the same box, so reading it again after a failed save would mark
    // the model answer as the student's.
    if (!m_lockedAnswer)
        m_lockedAnswer = box.text();
    m_anyLeftBlank = m_anyLeftBlank || m_answerbox.text().isEmpty();

    const bool right = m_attempt->mark(*m_lockedAnswer);
    panel()["tick1"].setFrame(right ? tickframe::tick : tickframe::cross);
    if (!right)
        (gap ? m_fillinthegaps : m_question1["rightanswer"]).setText(m_attempt->modelAnswer());

    // Only a right answer to a question moves on by itself. After a wrong one the model answer is
    // on screen, and Next leaves the student time to read it. The blank flag goes along for
    // evidence only.
    emit marked({.score = m_attempt->score(),
                 .then = right && !gap ? Mark::Then::MoveOn : Mark::Then::OfferNextAtOnce,
                 .scoretosend = isEvidence() ? std::optional(m_anyLeftBlank) : std::nullopt});
}

void DoIt::doitimagesevidencezoombuttonpress()
{
    m_shell.selection.menuscreen = isEvidence() ? MenuScreen::DoItEvidence : MenuScreen::DoItImages;
    m_shell.selection.imagereference = m_imagereference;
    m_shell.web.transitiontoonscreen();
}

} // namespace orv
