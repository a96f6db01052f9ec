#pragma once

#include <QString>

#include <optional>

namespace orv {

/// The do-it pictures are numbered from 1 to this. The app server knows them by these numbers.
inline constexpr int pictureCount = 58;

/// The number of the picture that a record's imagereference names.
[[nodiscard]] std::optional<int> pictureFrame(const QString& label);

/// The file in ui/pictures/doit that shows a picture. A number without a label has a neutral one.
[[nodiscard]] QString pictureFile(int frame);

} // namespace orv
