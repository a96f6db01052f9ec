#pragma once

#include "common/accountfields.h"

#include <QString>

namespace orv::server {

/// Stands for a whole year group wherever a class is named, so no class may be called this.
inline constexpr QStringView allClasses = u"ALL";
/// The class of the students who are waiting to be removed. They are in no class list or report.
inline constexpr QStringView deletedClass = u"DELETED";

// The app checks its boxes by the same rules.
using accountfields::isIdentifier;
using accountfields::isMailAddress;
using accountfields::isPassword;

} // namespace orv::server
