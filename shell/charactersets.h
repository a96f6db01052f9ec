#pragma once

#include <QString>

/// What can be typed into each kind of box. A small letter typed where only capitals are allowed is
/// taken as its capital, as ids are capitals by rule and students' passwords ignore case.
namespace orv::characters {

inline const QString digits = QStringLiteral("0123456789");
inline const QString capitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
inline const QString capitalsAndDigits = capitals + digits;
inline const QString lettersAndDigits = capitalsAndDigits + capitals.toLower();
inline const QString passwordSymbols = QStringLiteral("@~#!*%=-/");
inline const QString password = lettersAndDigits + passwordSymbols;
/// A student's password in the boxes that send it upper-cased.
inline const QString studentPassword = capitalsAndDigits + passwordSymbols;
/// Schools' addresses hold hyphens, plus signs and apostrophes too: a box that dropped them would
/// save somebody else's address.
inline const QString emailAddress = lettersAndDigits + "@._+-'";

} // namespace orv::characters
