#include "shell/prompts.h"

#include "platform/clip.h"
#include "shell/statusline.h"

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

void Prompts::sayWhatItTakes(Clip& box, Clip& line)
{
    QObject::connect(&box, &Clip::edited, &line, [&box, &line] {
        const QString takes = box.get("takes").toString();
        if (takes.isEmpty())
            return;
        // Cleared, so that the next character dropped says it again.
        box.set("takes", QString());
        statusline::show(line, box.get("name").toString() + " · " + takes);
    });
}

} // namespace orv
