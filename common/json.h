#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// The JSON library is slow to compile. Code that only reads or builds values uses LooseValue.

namespace orv {

/// Keeps members in their order, which is part of the protocol.
using Json = nlohmann::ordered_json;

/// Nothing for a text that is no JSON, or is too deep or has too wide an object to handle safely.
[[nodiscard]] std::optional<Json> parseJson(const QString& text);

/// Without white space.
[[nodiscard]] QString toJsonText(const Json& value);

} // namespace orv
