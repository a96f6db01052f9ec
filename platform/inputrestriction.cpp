#include "platform/inputrestriction.h"

#include <algorithm>

namespace orv {

Edit restrictEdit(const QString& before, const Edit& edit, QStringView allowed)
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
    return {text + tail, text.size()};
}

} // namespace orv
