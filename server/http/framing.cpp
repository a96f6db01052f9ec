/*
 * Judges the header values without turning a length into a number. Any Transfer-Encoding settles
 * the matter: it must be a lone "chunked" with no length beside it. Otherwise each comma-separated
 * item of each Content-Length is trimmed, checked for digits and compared with the one before.
 */
#include "server/http/framing.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace orv::server {
namespace {

// More digits than this could not be a length that any request here would have.
constexpr size_t mostDigits = 18;

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool isLength(std::string_view text)
{
    return !text.empty() && text.size() <= mostDigits
           && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool isChunked(std::string_view coding)
{
    constexpr std::string_view chunked = "chunked";
    return std::ranges::equal(trimmed(coding), chunked,
                              [](char a, char b) { return std::tolower(a) == b; });
}

} // namespace

bool isFramedClearly(const Framing& framing)
{
    if (!framing.codings.empty())
        return framing.codings.size() == 1 && isChunked(framing.codings.front())
               && framing.lengths.empty();
    // A request that is not a post may lack both headers: it skips the loop and passes.
    if (framing.post && framing.lengths.empty())
        return false;
    std::optional<std::string_view> length;
    for (const std::string& header : framing.lengths) {
        for (std::string_view rest = header;;) {
            const size_t comma = rest.find(',');
            const std::string_view value = trimmed(rest.substr(0, comma));
            // Lengths are compared as text, so "5, 5" passes but "5, 05" does not. The comma in
            // "5," leaves an empty last item, which isLength refuses.
            if (!isLength(value) || (length && *length != value))
                return false;
            length = value;
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
    return true;
}

} // namespace orv::server
