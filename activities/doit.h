#pragma once

#include "activities/doitattempt.h"
#include "activities/engine.h"

namespace orv {

class BandButton;

/// The most characters that a typed answer takes, as an exam's answer line does. The answers that
/// students wrote from the pictures and examiners judged right run to 51, with a reason or a value
/// beside the answer. The box wraps them: sixty of the widest letters fill three of its lines, and
/// sixty in words of which no two share a line fill four, to which the picture above gives up room.
inline constexpr qsizetype longestTypedAnswer = 60;

/// The characters that the answer box of a do-it kind takes: capitals, digits, space and the few
/// signs that the bank's answers use, and for evidence "%" as well. Any other is refused as it is
/// typed or pasted, so the marker never sees it.
[[nodiscard]] QString answerBoxCharacters(ActivityKind kind);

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
