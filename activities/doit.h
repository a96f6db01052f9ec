#pragma once

#include "activities/doitattempt.h"
#include "activities/engine.h"

namespace orv {

class BandButton;

/// A picture with up to five questions on it, answered by typing. Serves both do-it kinds.
class DoIt : public Engine
{
public:
    DoIt(const Shell& shell, ActivityKind kind, BandButton& markit);

    void setupquestion(const BankRecord& record) override;
    void ask(const Asking& asking) override;
    void rearm(SaveFault fault) override;
    bool askFurther() override;

private:
    [[nodiscard]] bool isEvidence() const { return kind() == ActivityKind::DoItEvidence; }
    void showStep();
    void offerMark();
    void markitbuttonpress();
    void doitimagesevidencezoombuttonpress();

    const Shell& m_shell;
    BandButton& m_markit;
    Clip& m_fillinthegaps;
    Clip& m_question1;
    Clip& m_answerbox;

    std::optional<DoItAttempt> m_attempt;
    /// The answer as it was first marked, which a Mark after a failed save marks again.
    std::optional<QString> m_lockedAnswer;
    bool m_anyLeftBlank = false;
    int m_imagereference = 1;
};

} // namespace orv
