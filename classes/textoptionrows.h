#pragma once

#include "bank/bankrecord.h"

#include <optional>
#include <vector>

namespace orv {

class QuestionBank;

/// One switch of the text options: for a whole topic, for one kind within a topic, or for a record.
struct TextOptionRow
{
    QString topic;
    std::optional<ActivityKind> kind;
    const BankRecord* record = nullptr;
    bool on = false;

    /// Whether a tap on this row switches the other too.
    [[nodiscard]] bool covers(const TextOptionRow& other) const;
    /// As rich text.
    [[nodiscard]] QString markup() const;
};

/// Every topic; then, kind by kind and topic by topic, the records and a switch for all of them.
[[nodiscard]] std::vector<TextOptionRow> textOptionRows(const QuestionBank& bank);

/// Switches the row, with those that it covers, and gives the school's new selection as JSON.
/// Changes and gives nothing for a kind that has no record in the topic.
[[nodiscard]] std::optional<QString> switchTextOption(std::vector<TextOptionRow>& rows,
                                                      std::size_t tapped);

} // namespace orv
