/*
 * Lets the student drag cards into order and checks the column after each drop. SequenceColumn
 * holds which card stands in which slot, and the clips are placed from it. Once ask() has been
 * called, a complete column unwires its cards and emits marked.
 */
#include "activities/sequencing.h"

#include "activities/bandbutton.h"
#include "platform/clip.h"
#include "platform/listrow.h"

namespace orv {
namespace {

constexpr double columnX = 25;

} // namespace

Sequencing::Sequencing(const Shell& shell, BandButton& markit)
    : Engine(shell, ActivityKind::Sequencing)
    , m_markit(markit)
{}

void Sequencing::setupquestion(const BankRecord& record)
{
    m_asked = false;
    QStringList events;
    // Goes through all ten clips, not just those in use, so that cards of a longer sequence before
    // this one disappear.
    for (int card = 0; card < SequenceColumn::mostEvents; ++card) {
        clipOf(card).unwire().setVisible(false).setText({});
        events.append(record["event" + QString::number(card + 1)]);
    }
    m_column = SequenceColumn(events);

    panel()["sequencingtitle"].setText(record["title"]);
    panel()["slots"].set("used", m_column.sequencingmaxmark());
    for (int card = 0; card < m_column.sequencingmaxmark(); ++card) {
        // Unmarked until the run asks or a card is dropped.
        Clip& clip = clipOf(card).setText(m_column.text(card)).setFrame(rowframe::stripe);
        clip.place({columnX, cornerOf(card).y()}).setVisible(true);
        clip.wireDrag({[this, card](QPointF pointer) { startMove(card, pointer); },
                       [this, card](QPointF pointer) { pointMove(card, pointer); },
                       [this, card](QPointF pointer) { stopMove(card, pointer); }});
    }
}

void Sequencing::ask(const Asking& /*asking*/)
{
    // The check runs at once, because cards that start in text order may already be in their right
    // order.
    m_asked = true;
    sequencingmarkit();
}

void Sequencing::rearm(SaveFault /*fault*/)
{
    // The finished cards can no longer be dragged, so the button is the way to send the mark
    // again.
    m_markit.offer([this] { sequencingmarkit(); });
}

Clip& Sequencing::clipOf(int card) const
{
    return panel()["card" + QString::number(card + 1)];
}

QPointF Sequencing::cornerOf(int card) const
{
    return {columnX, SequenceColumn::yOf(m_column.slot(card))};
}

void Sequencing::startMove(int card, QPointF pointer)
{
    m_grip = pointer - cornerOf(card);
    clipOf(card).raise();
}

void Sequencing::pointMove(int card, QPointF pointer)
{
    const QPointF corner = pointer - m_grip;
    clipOf(card).place({corner.x(), corner.y()});
}

void Sequencing::stopMove(int card, QPointF pointer)
{
    // The card's top decides, not the pointer. Let go at y 115 it falls into slot 1, whose top is
    // at 130, and at 109 into slot 0.
    m_column.drop(card, SequenceColumn::slotAt((pointer - m_grip).y()));
    sequencingmarkit();
}

void Sequencing::sequencingmarkit()
{
    const bool finished = m_asked && m_column.isComplete();
    for (int card = 0; card < m_column.sequencingmaxmark(); ++card) {
        // All cards are placed again, since a drop can also move the card that it displaces.
        Clip& clip = clipOf(card).place({columnX, cornerOf(card).y()});
        clip.setFrame(m_column.isInPlace(card) ? rowframe::right : rowframe::wrong);
        if (finished)
            clip.unwire();
    }
    if (finished)
        emit marked({.score = traits(kind()).weight});
}

} // namespace orv
