#include "shell/prompts.h"

#include "platform/clip.h"

namespace orv {

void Prompts::attach(Clip& box, Clip& prompt, const QString& text)
{
    prompt.setText(text);
    // A prompt can be put over a box that has the focus, so typing takes it away too.
    for (const auto entered : {&Clip::focusedIn, &Clip::edited})
        QObject::connect(&box, entered, &prompt, [&prompt] { prompt.setText({}); });
    QObject::connect(&box, &Clip::focusedOut, &prompt,
                     [&box, &prompt, text] { showIfEmpty(box, prompt, text); });
}

void Prompts::showIfEmpty(Clip& box, Clip& prompt, const QString& text)
{
    prompt.setText(box.text().isEmpty() ? text : QString());
}

} // namespace orv
