#include "platform/inputrestriction.h"

#include <algorithm>

namespace orv {

Edit restrictEdit(const QString& before, const Edit& edit, QStringView allowed, qsizetype longest)
{
    // What was put in ends at the cursor, and starts where the text first differs.
    const QString tail = edit.text.sliced(edit.cursor);
    const qsizetype longestHead = std::clamp(before.size() - tail.size(), {}, edit.cursor);
    qsizetype head = 0;
    while (head < longestHead && before[head] == edit.text[head])
        ++head;

    QString text = edit.text.first(head);
    for (const QChar typed : QStringView(edit.text).sliced(head, edit.cursor - head)) {
        if (allowed.contains(typed))
            text += typed;
        else if (allowed.contains(typed.toUpper()))
            text += typed.toUpper();
    }
    // Only what is put in is cut, so a longer text that code gave the box stays whole.
    text.truncate(std::max(head, longest - tail.size()));
    return {text + tail, text.size()};
}

} // namespace orv
