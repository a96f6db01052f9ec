/*
 * Lets the student drag cards from a pile into two zones and marks them when the button is tapped.
 * Each drag runs through startMovesortit(), pointMovesortit() and stopMovesortit(), which keep a
 * card's position and its clip in step. A drop spreads out the cards of both groups.
 * markitbuttonpress() then compares the zone that each card rests in with its own group and emits
 * marked, and rearm() offers the button again if the save fails.
 */
#include "activities/sortit.h"

#include "activities/bandbutton.h"
#include "activities/sortzones.h"
#include "platform/clip.h"
#include "platform/listrow.h"

#include <algorithm>

namespace orv {
namespace {

constexpr int plainFrame = 1;
constexpr int targetFrame = 2;

// Ties a clip's name to the record field that fills it, the group where the card belongs and its
// starting place on the pile.
struct PileCard
{
    const char* name;
    const char* field;
    int group;
    QPointF position;
};

constexpr PileCard pile[] = {
    {"item1", "group1i", 1, {0, 60.35}},     {"item2", "group1ii", 1, {9, 74.9}},
    {"item3", "group1iii", 1, {15, 60.35}},  {"item4", "group1iv", 1, {21.95, 64.9}},
    {"item5", "group1v", 1, {30.95, 79.45}}, {"item6", "group2i", 2, {36.95, 64.9}},
    {"item7", "group2ii", 2, {7, 60.35}},    {"item8", "group2iii", 2, {12.95, 64.9}},
    {"item9", "group2iv", 2, {24.9, 79.45}}, {"item10", "group2v", 2, {29.95, 59.9}},
};

} // namespace

// Moves go through here, because groups are worked out from position and not from the clip.
void SortIt::Card::moveTo(QPointF corner)
{
    position = corner;
    clip->place({corner.x(), corner.y()});
}

SortIt::SortIt(const Shell& shell, BandButton& markit)
    : Engine(shell, ActivityKind::SortIt)
    , m_markit(markit)
    , m_question(panel()["question"])
{}

void SortIt::setupquestion(const BankRecord& record)
{
    // This also lets go of a card that is still held.
    for (const Card& card : m_cards)
        card.clip->unwire();
    m_cards.clear();
    m_sortitmarked = false;
    m_quotationaccessed = 0;

    m_question["sortittitle"].setText(record["title"]);
    m_question["group1title"].setText(record["group1title"]);
    m_question["group2title"].setText(record["group2title"]);
    highlightZone(0);

    for (const PileCard& place : pile) {
        const QString text = record[place.field];
        Clip& clip = m_question[place.name].setText(text).setVisible(!text.isEmpty());
        clip.setFrame(plainFrame).set("thickness", sortzones::cardHeight);
        if (text.isEmpty())
            continue;

        // Fields without text get no card, so this index can differ from the one in the pile: if
        // group1ii is empty, item3 has index 1. The handlers capture the index, since a reference
        // would dangle when the vector grows.
        const std::size_t index = m_cards.size();
        m_cards.push_back({.clip = &clip, .group = place.group});
        m_cards.back().moveTo(place.position);
        clip.wireDrag({[this, index](QPointF at) { startMovesortit(m_cards[index], at); },
                       [this, index](QPointF at) { pointMovesortit(m_cards[index], at); },
                       [this, index](QPointF at) { stopMovesortit(m_cards[index], at); }});
    }
}

void SortIt::ask(const Asking& /*asking*/)
{
    offerMark();
}

void SortIt::rearm(SaveFault fault)
{
    // After a failed connection the marking colours are taken away. With another fault they stay.
    if (fault == SaveFault::ConnectionFailed) {
        for (const Card& card : m_cards)
            card.clip->setFrame(plainFrame);
    }
    offerMark();
}

void SortIt::startMovesortit(Card& card, QPointF pointer)
{
    ++m_quotationaccessed;
    card.grip = pointer - card.position;
    card.clip->raise();
}

void SortIt::pointMovesortit(Card& card, QPointF pointer)
{
    QPointF corner = pointer - card.grip;
    // Once marked, a card that may no longer change its height still follows the pointer sideways.
    if (m_sortitmarked && !sortzones::movesAfterMarking(card.position.y()))
        corner.setY(card.position.y());
    card.moveTo(corner);
    // Lights up the zone that the card would rest in if it were let go now.
    highlightZone(sortzones::groupAt(sortzones::restingPlace(corner).y()));
}

void SortIt::stopMovesortit(Card& card, QPointF pointer)
{
    pointMovesortit(card, pointer);
    card.moveTo(sortzones::restingPlace(card.position));
    // A card dropped outside both groups is not reached by spreadGroup(), so its full thickness is
    // restored here.
    card.clip->set("thickness", sortzones::cardHeight);
    // Both groups are spread, as the card may have left one and joined the other.
    spreadGroup(1, card);
    spreadGroup(2, card);
    highlightZone(0);
}

void SortIt::spreadGroup(int group, const Card& dropped)
{
    std::vector<Card*> cards;
    for (Card& card : m_cards) {
        if (sortzones::groupAt(card.position.y()) == group)
            cards.push_back(&card);
    }
    std::ranges::sort(cards, {}, [](const Card* card) { return card->position.y(); });

    std::vector<double> ys;
    // Stays 0 if the dropped card is not in this group.
    std::size_t anchor = 0;
    for (const Card* card : cards) {
        if (card == &dropped)
            anchor = ys.size();
        ys.push_back(card->position.y());
    }

    const sortzones::Spread spread = sortzones::spreadOut(group, std::move(ys), anchor);
    // Relies on spreadOut() giving one y for each card, in the same order from top to bottom.
    for (std::size_t index = 0; index < cards.size(); ++index) {
        cards[index]->moveTo({cards[index]->position.x(), spread.ys[index]});
        cards[index]->clip->set("thickness", spread.thickness);
    }
}

void SortIt::highlightZone(int group)
{
    m_question["zone1"].setFrame(group == 1 ? targetFrame : plainFrame);
    m_question["zone2"].setFrame(group == 2 ? targetFrame : plainFrame);
}

void SortIt::offerMark()
{
    m_markit.offer([this] { markitbuttonpress(); });
}

void SortIt::markitbuttonpress()
{
    const qsizetype greatestsortitscore = std::ssize(m_cards);
    // With ten cards this holds after exactly ten drags. The count then restarts at 1, so nine
    // more drags before the next marking make it hold again.
    const bool oneDragEach = m_quotationaccessed == greatestsortitscore;
    m_quotationaccessed = oneDragEach ? 1 : 0;
    m_sortitmarked = true;

    int count = 0;
    for (const Card& card : m_cards) {
        if (sortzones::groupAt(card.position.y()) == card.group) {
            card.clip->setFrame(rowframe::right);
            ++count;
        } else {
            // Raised so that wrong cards lie over the ones that they overlap.
            card.clip->setFrame(rowframe::wrong).raise();
        }
    }
    // A full set scores the weight of the kind, however many cards there are. Otherwise the score
    // is the number of right cards, such as 7 for seven out of ten.
    emit marked({.score = count == greatestsortitscore ? traits(kind()).weight : count,
                 .scoretosend = oneDragEach});
}

} // namespace orv
