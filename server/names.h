#pragma once

#include <QString>

namespace orv::server {

/// Stands for a whole year group wherever a class is named, so no class may be called this.
inline constexpr QStringView allClasses = u"ALL";
/// The class of the students who are waiting to be removed. They are in no class list or report.
inline constexpr QStringView deletedClass = u"DELETED";

/// Capitals and digits: all that the app's boxes for ids and class names let through.
[[nodiscard]] bool isIdentifier(const QString& text);
/// Whether the app's sign-in box would let it be typed.
[[nodiscard]] bool isPassword(const QString& text);
/// One plain address, with nothing in it that a mail header or an SMTP command would act on.
[[nodiscard]] bool isMailAddress(const QString& text);

} // namespace orv::server
