#pragma once

#include <QString>

#include <limits>

namespace orv {

/// A box's text and cursor after an edit.
struct Edit
{
    QString text;
    qsizetype cursor = 0;
};

inline constexpr qsizetype unlimited = std::numeric_limits<qsizetype>::max();

/// Drops what was typed or pasted but is not allowed; a small letter is taken as its capital where
/// only that is allowed. What is left of it is cut where the text would grow past `longest`. The
/// text that was there before is left alone, whatever it holds.
[[nodiscard]] Edit restrictEdit(const QString& before, const Edit& edit, QStringView allowed,
                                qsizetype longest = unlimited);

} // namespace orv
