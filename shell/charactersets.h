#pragma once

#include "common/accountfields.h"

#include <QCoreApplication>
#include <QString>

/// What can be typed into each kind of box. A small letter typed where only capitals are allowed is
/// taken as its capital, as ids are capitals by rule and students' passwords ignore case.
namespace orv::characters {

inline const QString digits = QStringLiteral("0123456789");
inline const QString capitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
inline const QString capitalsAndDigits = capitals + digits;
/// The capitals with accents of the Latin alphabets, such as "É" and "Ã", which a map may print in
/// a place name ("São Paulo") and a student copies; marking reads each as its plain letter.
inline const QString accentedCapitals = [] {
    constexpr char16_t first = 0xC0;
    constexpr char16_t last = 0x17F;
    QString letters;
    for (char16_t code = first; code <= last; ++code) {
        const QChar letter(code);
        const QString plain = letter.decomposition();
        if (letter.isUpper() && letter.decompositionTag() == QChar::Canonical
            && capitals.contains(plain.front()))
            letters += letter;
    }
    return letters;
}();
inline const QString lettersAndDigits = capitalsAndDigits + capitals.toLower();
inline const QString passwordSymbols = accountfields::passwordSymbols.toString();
inline const QString password = lettersAndDigits + passwordSymbols;
/// A student's password in the boxes that send it upper-cased.
inline const QString studentPassword = capitalsAndDigits + passwordSymbols;
/// Schools' addresses hold hyphens, plus signs and apostrophes too: a box that dropped them would
/// save somebody else's address.
inline const QString emailAddress = lettersAndDigits + "@._+-'";

/// What a box of one of these sets says that it takes, once it has refused a character.
inline QString takes(const QString& set)
{
    const auto said = [](const char* text) {
        return QCoreApplication::translate("Characters", text);
    };
    QString symbols;
    for (const QChar symbol : passwordSymbols)
        symbols += (symbols.isEmpty() ? "" : " ") + QString(symbol);
    if (set == digits)
        return said("digits only");
    if (set == capitalsAndDigits)
        return said("capitals and digits only");
    if (set == lettersAndDigits)
        return said("letters and digits only");
    if (set == studentPassword)
        return said("capitals, digits and %1 only").arg(symbols);
    if (set == password)
        return said("letters, digits and %1 only").arg(symbols);
    if (set == emailAddress)
        return said("letters, digits and @ . _ + - ' only");
    return {};
}

} // namespace orv::characters
