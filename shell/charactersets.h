#pragma once

#include <QString>

/// What can be typed into each kind of box.
namespace orv::characters {

inline const QString digits = QStringLiteral("0123456789");
inline const QString capitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
inline const QString capitalsAndDigits = capitals + digits;
inline const QString lettersAndDigits = capitalsAndDigits + capitals.toLower();
inline const QString password = lettersAndDigits + "@~#!*%=-/";
inline const QString emailAddress = lettersAndDigits + "@._";

} // namespace orv::characters
