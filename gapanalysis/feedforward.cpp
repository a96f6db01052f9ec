/*
 * Fills a panel with one row's questions and link, slides it in from the right, and slides it out
 * on its back button. Each question card flips to its answer and back without going through the
 * class. The signal left goes out as soon as the slide out is asked for, not when it ends, so the
 * owner's panel can return meanwhile.
 */
#include "gapanalysis/feedforward.h"

#include "platform/stage.h"
#include "shell/places.h"
#include "shell/selection.h"
#include "shell/shell.h"
#include "shell/webviewhost.h"

namespace orv {
namespace {

constexpr int questionFrame = 1;
constexpr int answerFrame = 2;

void showQuestion(Clip& pane, const QString& question, const QString& answer)
{
    pane.setVisible(!question.isEmpty()).setFrame(questionFrame);
    pane["question"].setText(question);
    // A tap at frame 1 goes to 2 and shows the answer, the next goes back. The texts are captured
    // as copies, since taps come after this call has returned.
    pane["revealans"].setVisible(!answer.isEmpty()).wire([&pane, question, answer] {
        const bool reveal = pane.frame() == questionFrame;
        pane.setFrame(reveal ? answerFrame : questionFrame);
        pane["question"].setText(reveal ? answer : question);
    });
}

} // namespace

FeedForward::FeedForward(const Shell& shell)
    : m_shell(shell)
    , m_panel(shell.stage["completefeedforward"])
{
    m_panel["backtomenu"].wire([this] { backtomenubuttoncompletefeedforward(); });
}

void FeedForward::transitiontofeedforward(const FeedForwardTexts& texts)
{
    showQuestion(m_panel["question1"], texts.ff1, texts.ff1answer);
    showQuestion(m_panel["question2"], texts.ff1b, texts.ff1banswer);
    Clip& pane = m_panel["weblink"].setVisible(!texts.ff1c.isEmpty());
    pane.wire([this, link = texts.ff1c] { weblinkcompletefeedforward(link); });
    pane["weblink"].setText(texts.ff1c);
    m_panel.place({place::right, place::activity}).slideToX(0);
}

void FeedForward::weblinkcompletefeedforward(const QString& link)
{
    m_shell.selection.chosenff1c = link;
    // This value holds just for the call below, so it must be read before that call returns.
    m_shell.selection.menuscreen = MenuScreen::FeedForward;
    m_shell.web.transitiontoonscreen();
    m_shell.selection.menuscreen = MenuScreen::GapAnalysis;
}

void FeedForward::backtomenubuttoncompletefeedforward()
{
    m_panel.slideToX(place::right);
    emit left();
}

} // namespace orv
