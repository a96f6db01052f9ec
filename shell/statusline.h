#pragma once

class QString;

namespace orv {

class Clip;

/// The status line of a sign-in card. A refusal is shown as the app shows every other one: in the
/// wrong colour, with its symbol.
namespace statusline {

void show(Clip& line, const QString& text);
void refuse(Clip& line, const QString& text);

} // namespace statusline
} // namespace orv
