#pragma once

#include "bank/bankrecord.h"

namespace orv {

/// One go at a do-it record: its gap text, if it has one, and then each of its questions.
class DoItAttempt
{
public:
    /// The record must outlive the attempt.
    explicit DoItAttempt(const BankRecord& record);

    [[nodiscard]] bool isGapStep() const { return m_question == 0; }
    /// The gap text, or the question.
    [[nodiscard]] QString prompt() const;
    [[nodiscard]] QString modelAnswer() const;

    /// Says whether the answer is right. Marking a step again replaces its result.
    bool mark(const QString& typed);
    /// The number of right answers so far, or 5 once every question is right.
    [[nodiscard]] int score() const;

    /// Goes to the next question, if there is one.
    bool advance();

private:
    [[nodiscard]] QString field(int question, const char* letter = "") const;
    [[nodiscard]] bool accepts(const QString& typed) const;

    const BankRecord* m_record;
    int m_question; ///< from 1; 0 is the gap step
    int m_earlierRight = 0;
    bool m_doitrightanswer = false;
};

} // namespace orv
