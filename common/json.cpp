#include "common/json.h"

#include <string_view>
#include <vector>

namespace orv {
namespace {

// The parser copes with any depth, but copying and writing a value recurse.
constexpr std::size_t deepestNesting = 64;
// An object that keeps its order is searched from its start for every member that is added.
constexpr int mostMembers = 2000;

bool isOutsized(std::string_view text)
{
    std::vector<int> members; // of each array and object that is open
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\')
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '[' || c == '{')
            members.push_back(0);
        else if ((c == ']' || c == '}') && !members.empty())
            members.pop_back();
        else if (c == ':' && !members.empty() && ++members.back() > mostMembers)
            return true;
        if (members.size() > deepestNesting)
            return true;
    }
    return false;
}

} // namespace

std::optional<Json> parseJson(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const std::string_view bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    if (isOutsized(bytes))
        return std::nullopt;

    Json value = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

QString toJsonText(const Json& value)
{
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace orv
