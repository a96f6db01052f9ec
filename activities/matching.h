#pragma once

#include "activities/engine.h"
#include "platform/scrolllist.h"

namespace orv {

/// A statement over a list of answers: its own, and those of the statements still to come.
class Matching : public Engine
{
public:
    explicit Matching(const Shell& shell);

    void setupquestion(const BankRecord& record) override;
    void ask(const Asking& asking) override;
    void rearm(SaveFault fault) override;

private:
    void offer(const QStringList& answers);
    void selectmatchingadd(int tapped);

    ScrollList m_answers;
    QString m_matchingcorrectanswer;
};

} // namespace orv
