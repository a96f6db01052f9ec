/*
 * Sets a line's text and frame together, so that a plain message also clears the look of an
 * earlier refusal.
 */
#include "shell/statusline.h"

#include "platform/clip.h"

namespace orv::statusline {
namespace {

constexpr int plainFrame = 1;
constexpr int refusedFrame = 2;

} // namespace

void show(Clip& line, const QString& text)
{
    line.setText(text).setFrame(plainFrame);
}

void refuse(Clip& line, const QString& text)
{
    line.setText(text).setFrame(refusedFrame);
}

} // namespace orv::statusline
