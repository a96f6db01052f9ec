#pragma once

#include "common/coursework.h"
#include "common/form.h"

#include <optional>

namespace orv {
class LooseValue;
struct SessionState;
} // namespace orv

namespace orv {
/// A task list as a reply carries it, in JSON text, where 2000 stands for an empty list. Nothing if
/// it is no JSON.
[[nodiscard]] std::optional<HomeworkTask> parseHomeworkTask(const QString& json);
} // namespace orv

/// The posts that give homework and take it back. Students are an array of central-account ids,
/// each as the register gave it.
namespace orv::request {

[[nodiscard]] FormRequest setHomework(const SessionState& session, const HomeworkTask& task,
                                      const LooseValue& students, const QString& yeargroup,
                                      const QString& classname);
/// What clearHomework() would withdraw from the same students.
[[nodiscard]] FormRequest lastSetHomework(const SessionState& session, const LooseValue& students);
[[nodiscard]] FormRequest clearHomework(const SessionState& session, const LooseValue& students);
/// The signed-in student's task lists as they stand now.
[[nodiscard]] FormRequest currentHomework(const SessionState& session);

} // namespace orv::request
