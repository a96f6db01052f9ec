#pragma once

#include "common/activitykind.h"
#include "common/form.h"

#include <QString>

#include <span>

namespace orv {

/// One revision record: named texts, beginning with its id and its topic.
struct BankRecord
{
    QString activitynum; ///< unique within its kind only
    QString topic;
    QString key;       ///< the text of the kind's key field, by which progress names the record
    FormFields fields; ///< every field, in stored order

    /// The empty text for a field that the record lacks.
    [[nodiscard]] QString operator[](const QString& field) const;
};

/// The built-in records of a kind in ascending activitynum, read on first use. They never change
/// or move, so everything else refers to them by pointer.
[[nodiscard]] std::span<const BankRecord> bankTable(ActivityKind kind);

} // namespace orv
