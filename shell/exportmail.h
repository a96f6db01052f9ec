#pragma once

#include <QString>

namespace orv {

class FormReply;

/// What the export bar says of an e-mailed copy.
namespace exportmail {

/// The frames of the bar's note: each but the first has its own symbol.
namespace mailframe {
inline constexpr int sending = 1;
inline constexpr int sent = 2;
inline constexpr int notSent = 3;
} // namespace mailframe

[[nodiscard]] QString sending(const QString& address);
/// What was sent and to whom, or why it was not. `typed` is what the box held.
[[nodiscard]] QString outcome(const FormReply& reply, const QString& typed);
[[nodiscard]] QString unreachable();

} // namespace exportmail
} // namespace orv
