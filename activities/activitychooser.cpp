/*
 * Leads from the topic list to the activity tiles, then hands the choice on by a signal. A tapped
 * topic is kept in m_chosenbook, from which the tiles, their scores and the signal are filled, so
 * it outlasts the activity and slideBack can show the same topic again. The label of the current
 * step is bright and the other dimmed, until a tile is pressed and both fade out. Scores are
 * worked out afresh at each refresh and not kept here.
 */
#include "activities/activitychooser.h"

#include "activities/tilescore.h"
#include "common/coursework.h"
#include "platform/stage.h"
#include "shell/mainmenu.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/shell.h"

namespace orv {
namespace {

/// The opacity of a tile whose kind has no record in the topic.
constexpr double unavailable = 0.2;

} // namespace

ActivityChooser::ActivityChooser(const Shell& shell, const Coursework& coursework,
                                 const QuestionBank& bank)
    : m_shell(shell)
    , m_coursework(coursework)
    , m_bank(bank)
    , m_textselection(shell.stage["textselection"])
    , m_activityselection(shell.stage["activityselection"])
    , m_choosetext(shell.stage["choosetext"])
    , m_chooseactivity(shell.stage["chooseactivity"])
    , m_topics(m_textselection["scrollPaneworm"], &shell.tapGuard)
{
    // A row's text is the bank's topic name unchanged, which is why it can serve as the key in
    // later look-ups.
    m_topics.wire([this](int row, const QString& /*part*/) {
        transitiontochooseactivity(m_topics.at(row).text);
    });
    m_activityselection["backtomenu"].wire([this] { backtomenuchapterselectionbuttonpress(); });
}

void ActivityChooser::takeatestbuttonpress()
{
    loadbooklist();
    m_shell.screens.resetpositions();
    m_shell.menu.select(MainMenu::Tab::TakeATest);
    m_choosetext.setAlpha(1).slideToY(place::stepLabels);
    m_chooseactivity.setAlpha(dimmed).slideToY(place::stepLabels);
    m_textselection.setAlpha(0).tweenTo({.y = place::underStepLabels, .alpha = 1},
                                        {.ease = Ease::Out});
}

void ActivityChooser::slideBack()
{
    // Starts on the left because activitybuttonpress sent the panel out on that side. Coming from
    // the topic list, it enters from the right instead.
    m_activityselection.place({place::left, place::underStepLabels}).slideToX(0);
    m_choosetext.setAlpha(dimmed).slideToY(place::stepLabels);
    m_chooseactivity.setAlpha(1).slideToY(place::stepLabels);
    refresh();
}

void ActivityChooser::refresh()
{
    m_activityselection["chosentext"].setText(m_chosenbook);
    m_activityselection["picture"].setFrame(topicPicture(m_chosenbook));

    for (const ActivityKind kind : activityKinds) {
        const TileScore score = tileScore(kind, m_chosenbook, m_bank.available(kind, m_chosenbook),
                                          m_coursework.saved[kind]);
        Clip& tile = m_activityselection["activity" + QString::number(number(kind))];
        tile.setFrame(static_cast<int>(score.colour)).setText(score.keytitle);
        // The tiles are reused from topic to topic, so one whose kind has no records here must
        // also lose the action that an earlier topic gave it.
        if (score.hasRecords)
            tile.setAlpha(1).wire([this, kind] { activitybuttonpress(kind); });
        else
            tile.setAlpha(unavailable).unwire();
    }
}

void ActivityChooser::loadbooklist()
{
    QList<ListRow> rows;
    // The size before the append is the new row's own index, so the first row asks for stripe 0.
    for (const QString& topic : m_bank.booklist2())
        rows.append({.text = topic, .frame = rowframe::stripeAt(rows.size())});
    m_topics.setRows(std::move(rows));
}

void ActivityChooser::transitiontochooseactivity(const QString& topic)
{
    m_chosenbook = topic;
    // The labels may still be on their way down.
    m_choosetext.tweenTo({.y = place::stepLabels, .alpha = dimmed});
    m_chooseactivity.tweenTo({.y = place::stepLabels, .alpha = 1});
    // Parked only once the slide has ended, or it would vanish on the way. The alpha of 0 given
    // there is why the way back has to place it with an alpha of 1.
    m_textselection.slideToX(place::left, {}, [this] {
        m_textselection.place({0, place::parked, 0});
    });
    m_activityselection.place({place::right, place::underStepLabels}).slideToX(0);
    refresh();
}

void ActivityChooser::backtomenuchapterselectionbuttonpress()
{
    m_textselection.place({place::left, place::underStepLabels, 1}).slideToX(0);
    m_activityselection.slideToX(place::right);
    m_choosetext.tweenTo({.y = place::stepLabels, .alpha = 1});
    m_chooseactivity.tweenTo({.y = place::stepLabels, .alpha = dimmed});
}

void ActivityChooser::activitybuttonpress(ActivityKind kind)
{
    m_shell.menu.hide();
    m_choosetext.fadeTo(0);
    m_chooseactivity.fadeTo(0);
    // The rest waits for the slide to end, and the reset comes before the signal because listeners
    // are promised a screen that is already reset.
    m_activityselection.slideToX(place::left, {}, [this, kind] {
        m_shell.screens.resetpositions();
        emit activityChosen(kind, m_chosenbook);
    });
}

} // namespace orv
