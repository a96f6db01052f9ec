#pragma once

#include "activities/engine.h"

#include <QPointF>

namespace orv {

class BandButton;

/// A pile of up to ten cards, each to be dragged into one of two groups.
class SortIt : public Engine
{
public:
    SortIt(const Shell& shell, BandButton& markit);

    void setupquestion(const BankRecord& record) override;
    void ask(const Asking& asking) override;
    void rearm(SaveFault fault) override;

private:
    struct Card
    {
        Clip* clip = nullptr;
        int group = 0;
        QPointF position;
        QPointF grip; ///< from its corner to the pointer that holds it

        void moveTo(QPointF corner);
    };

    void startMovesortit(Card& card, QPointF pointer);
    void pointMovesortit(Card& card, QPointF pointer);
    void stopMovesortit(Card& card, QPointF pointer);
    void spreadGroup(int group, const Card& dropped);
    void highlightZone(int group);
    void offerMark();
    void markitbuttonpress();

    BandButton& m_markit;
    Clip& m_question;
    std::vector<Card> m_cards; ///< those that the record has
    bool m_sortitmarked = false;
    /// Counts drags. Marking turns it into 1 if there were as many as there are cards, else 0.
    qsizetype m_quotationaccessed = 0;
};

} // namespace orv
