#pragma once

#include <QString>

namespace orv {

/// A box's text and cursor after an edit.
struct Edit
{
    QString text;
    qsizetype cursor = 0;
};

/// Drops what was typed or pasted but is not allowed; a small letter is taken as its capital where
/// only that is allowed. The text that was there before is left alone, whatever it holds.
[[nodiscard]] Edit restrictEdit(const QString& before, const Edit& edit, QStringView allowed);

} // namespace orv
