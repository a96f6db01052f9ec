#pragma once

#include "bank/bankrecord.h"
#include "common/loosevalue.h"

#include <QStringList>

#include <optional>

namespace orv {

/// Records of one kind in bank order. One that a list names twice is there twice.
using AvailableSet = std::vector<const BankRecord*>;

/// The records that a school has switched on, as the app server sends them: for each kind that the
/// reply carries, an array of objects whose "title" is an activitynum.
using AvailableLists = PerKind<std::optional<LooseValue>>;

/// The lists of a sign-in or text-options reply. Nothing if one of them is no JSON.
[[nodiscard]] std::optional<AvailableLists> readAvailableLists(const LooseValue& reply);

/// The records that the list names.
[[nodiscard]] AvailableSet filterTable(std::span<const BankRecord> table, const LooseValue& list);

/// Every topic of the built-in records, in character-code order.
[[nodiscard]] QStringList booklist();

/// The part of the built-in records that the signed-in user's school has switched on.
class QuestionBank
{
public:
    /// Replaces the sets of the kinds that have a list, and leaves the others.
    void receive(const AvailableLists& lists);
    void clear();

    [[nodiscard]] const AvailableSet& available(ActivityKind kind) const { return m_sets[kind]; }
    [[nodiscard]] AvailableSet available(ActivityKind kind, const QString& topic) const;
    /// Null for a record that is unknown or switched off.
    [[nodiscard]] const BankRecord* find(ActivityKind kind, const QString& activitynum) const;

    /// Every topic that has an available record, in character-code order.
    [[nodiscard]] QStringList booklist2() const;

private:
    PerKind<AvailableSet> m_sets;
};

} // namespace orv
