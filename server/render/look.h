#pragma once

#include "server/reports/report.h"

#include <array>

/// The app's colours, for pages and PDFs alike.
namespace orv::server::look {

inline constexpr char paper[] = "#F6F4EE";
inline constexpr char ink[] = "#17262B";
inline constexpr char muted[] = "#55666C";
inline constexpr char line[] = "#D5D9D4";
inline constexpr char brand[] = "#0B5563";
inline constexpr char white[] = "#FFFFFF";

struct ToneLook
{
    const char* name;
    const char* text;
    const char* ground;
    const char* bar;
    const char* symbol; ///< says what the colour says, for those who cannot tell colours apart
    const char* meaning;
};

/// In the order of `Tone`.
inline constexpr std::array<ToneLook, 6> tones{{
    {"plain", ink, white, brand, "", ""},
    {"muted", muted, white, muted, "", ""},
    {"right", "#1E7A46", "#DDF2E4", "#2E9459", "▲", "Secure"},
    {"nearly", "#8A5A00", "#FDEFC9", "#D99A1C", "●", "Nearly there"},
    {"wrong", "#B3261E", "#FBE3E0", "#CF4A41", "▼", "Needs work"},
    {"impossible", white, ink, ink, "!", "Above the maximum"},
}};

[[nodiscard]] constexpr const ToneLook& of(Tone tone)
{
    return tones.at(static_cast<std::size_t>(tone));
}

} // namespace orv::server::look
