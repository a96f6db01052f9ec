#pragma once

#include <QString>

/// What the boxes of the account forms may hold: the sign-in, the forms for a new and an existing
/// student, and the profile. The app checks each box by these before it sends a form, and the
/// server checks the same fields by them before it stores anything, so that the two never differ.
namespace orv::accountfields {

inline constexpr int firstYearGroup = 1;
inline constexpr int lastYearGroup = 13;
/// The passwords that the server makes for students are this long, and one chosen is no shorter.
inline constexpr int shortestChosenPassword = 8;
inline constexpr int mostPoints = 999'999'999;
/// What a password may hold besides letters and digits; the password boxes let these through.
inline constexpr QStringView passwordSymbols = u"@~#!*%=-/";

/// Capitals and digits: all that the app's boxes for ids and class names let through.
[[nodiscard]] bool isIdentifier(const QString& text);
[[nodiscard]] bool isPasswordCharacter(QChar c);
/// Whether the app's sign-in box would let it be typed. Every stored password is one.
[[nodiscard]] bool isPassword(const QString& text);
/// One plain address, with nothing in it that a mail header or an SMTP command would act on.
[[nodiscard]] bool isMailAddress(const QString& text);
[[nodiscard]] bool isYearGroup(int year);

// Each says what is wrong with what was typed, or gives nothing. The words are meant for whoever
// typed it, and short enough to stand in place of the name of its box; they are marked for
// translation in the context "AccountFields".

[[nodiscard]] const char* userIdFault(const QString& text);
[[nodiscard]] const char* classNameFault(const QString& text);
[[nodiscard]] const char* admissionNumberFault(const QString& text);
/// An empty box is no address, and is allowed.
[[nodiscard]] const char* mailAddressFault(const QString& text);
/// A whole number from 1 to 13.
[[nodiscard]] const char* yearGroupFault(const QString& text);
/// An empty box leaves the points as they are.
[[nodiscard]] const char* pointsFault(const QString& text);
/// A new password that someone has chosen. One that the server made, or that was stored before
/// these rules, is not held to them.
[[nodiscard]] const char* chosenPasswordFault(const QString& text);

} // namespace orv::accountfields
