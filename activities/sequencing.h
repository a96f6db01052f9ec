#pragma once

#include "activities/engine.h"
#include "activities/sequencecolumn.h"

#include <QPointF>

namespace orv {

class BandButton;

/// A column of events, to be dragged into their order. Only a complete one is marked and saved.
class Sequencing : public Engine
{
public:
    Sequencing(const Shell& shell, BandButton& markit);

    void setupquestion(const BankRecord& record) override;
    void ask(const Asking& asking) override;
    void rearm(SaveFault fault) override;

private:
    [[nodiscard]] Clip& clipOf(int card) const;
    [[nodiscard]] QPointF cornerOf(int card) const;
    void startMove(int card, QPointF pointer);
    void pointMove(int card, QPointF pointer);
    void stopMove(int card, QPointF pointer);
    void sequencingmarkit();

    BandButton& m_markit;
    SequenceColumn m_column;
    QPointF m_grip;       ///< from the held card's corner to the pointer
    bool m_asked = false; ///< a preview completes nothing
};

} // namespace orv
