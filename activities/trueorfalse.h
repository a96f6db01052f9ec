#pragma once

#include "activities/engine.h"

namespace orv {

/// A statement, which one tap calls true or false.
class TrueOrFalse : public Engine
{
public:
    explicit TrueOrFalse(const Shell& shell);

    void setupquestion(const BankRecord& record) override;
    void ask(const Asking& asking) override;
    void rearm(SaveFault fault) override;
    void setPreviewing(bool previewing) override;

private:
    [[nodiscard]] Clip& button(bool answer) const;
    void arm();
    void markitbuttonpress(bool answer);

    QString m_trueorfalseanswer;
};

} // namespace orv
