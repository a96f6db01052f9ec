#pragma once

#include "common/coursework.h"
#include "common/form.h"

namespace orv {
class LooseValue;
struct SessionState;
} // namespace orv

/// The posts that give homework and take it back. Students are an array of central-account ids,
/// each as the register gave it.
namespace orv::request {

[[nodiscard]] FormRequest setHomework(const SessionState& session, const HomeworkTask& task,
                                      const LooseValue& students, const QString& yeargroup,
                                      const QString& classname);
[[nodiscard]] FormRequest clearHomework(const SessionState& session, const LooseValue& students);

} // namespace orv::request
