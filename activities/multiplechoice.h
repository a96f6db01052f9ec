#pragma once

#include "activities/engine.h"

class QRandomGenerator;

namespace orv {

/// A question over its four options, which are shuffled each time that it is shown.
class MultipleChoice : public Engine
{
public:
    explicit MultipleChoice(const Shell& shell);

    void setupquestion(const BankRecord& record) override;
    void ask(const Asking& asking) override;
    void rearm(SaveFault fault) override;

private:
    [[nodiscard]] Clip& box(int position) const;
    void arm();
    void answerbuttonpress(int tapped);

    QRandomGenerator& m_random;
    QStringList m_options; ///< in the order of the boxes
    QString m_correctanswer;
};

} // namespace orv
