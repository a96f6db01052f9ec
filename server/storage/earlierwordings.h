#pragma once

#include "common/activitykind.h"

#include <QStringView>

#include <span>

namespace orv::server {

class MarkBook;

/// A key text that a record had in an earlier bank. Marks saved under it are still the record's.
struct EarlierWording
{
    ActivityKind kind;
    int activitynum;
    QStringView key;
};

/// Every rewording of a key text since the bank was first given out.
[[nodiscard]] std::span<const EarlierWording> earlierWordings();

/// Gives each reworded record the mark saved under an earlier wording of its key, where it has none
/// under the present one, so that a rewording loses no student's mark.
void carryEarlierWordings(MarkBook& book);

} // namespace orv::server
