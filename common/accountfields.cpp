#include "common/accountfields.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace orv::accountfields {
namespace {

/// A spreadsheet takes a cell that begins with one of these for a formula, so the class lists
/// would have to show such a password altered.
constexpr QStringView formulaSigns = u"=-+@";
constexpr qsizetype longestIdentifier = 64;

bool isWholeNumber(const QString& text, int least, int most)
{
    static const QRegularExpression digits(R"(\A[0-9]{1,10}\z)");
    if (!digits.match(text).hasMatch())
        return false;
    const qint64 value = text.toLongLong();
    return value >= least && value <= most;
}

/// Says which of an identifier's two bounds the text oversteps.
const char* identifierFault(const QString& text, const char* characters)
{
    if (isIdentifier(text))
        return nullptr;
    return text.size() > longestIdentifier
               ? QT_TRANSLATE_NOOP("AccountFields", "64 characters at most.")
               : characters;
}

} // namespace

bool isIdentifier(const QString& text)
{
    static const QRegularExpression shape(R"(\A[A-Z0-9]{1,64}\z)");
    return shape.match(text).hasMatch();
}

bool isPasswordCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
           || passwordSymbols.contains(c);
}

bool isPassword(const QString& text)
{
    constexpr qsizetype longest = 256;
    return !text.isEmpty() && text.size() <= longest
           && std::all_of(text.begin(), text.end(), isPasswordCharacter);
}

bool isMailAddress(const QString& text)
{
    // Before the @, words joined by single dots; after it, a host name, whose labels begin and end
    // with a letter or a digit. No quoting, comments or other characters that headers act on.
    static const QRegularExpression shape(
        R"(\A(?=[^@]{1,64}@)[A-Za-z0-9_+'-]+(?:\.[A-Za-z0-9_+'-]+)*)"
        R"(@(?=.{1,189}\z)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)"
        R"((?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\z)");
    return shape.match(text).hasMatch();
}

bool isYearGroup(int year)
{
    return year >= firstYearGroup && year <= lastYearGroup;
}

const char* userIdFault(const QString& text)
{
    return identifierFault(text, QT_TRANSLATE_NOOP("AccountFields", "Only capitals and digits."));
}

const char* classNameFault(const QString& text)
{
    if (const char* fault =
            identifierFault(text, QT_TRANSLATE_NOOP("AccountFields", "Only capitals and digits.")))
        return fault;
    return text == u"ALL" ? QT_TRANSLATE_NOOP("AccountFields", "ALL means the whole year.")
                          : nullptr;
}

const char* admissionNumberFault(const QString& text)
{
    return identifierFault(text.toUpper(),
                           QT_TRANSLATE_NOOP("AccountFields", "Only letters and digits."));
}

const char* mailAddressFault(const QString& text)
{
    return text.isEmpty() || isMailAddress(text)
               ? nullptr
               : QT_TRANSLATE_NOOP("AccountFields", "That is not an e-mail address.");
}

const char* yearGroupFault(const QString& text)
{
    return isWholeNumber(text, firstYearGroup, lastYearGroup)
               ? nullptr
               : QT_TRANSLATE_NOOP("AccountFields", "A number from 1 to 13.");
}

const char* pointsFault(const QString& text)
{
    return text.isEmpty() || isWholeNumber(text, 0, mostPoints)
               ? nullptr
               : QT_TRANSLATE_NOOP("AccountFields", "999999999 at most.");
}

const char* chosenPasswordFault(const QString& text)
{
    if (!isPassword(text))
        return QT_TRANSLATE_NOOP("AccountFields", "Only letters, digits and @ ~ # ! * % = - /.");
    if (text.size() < shortestChosenPassword)
        return QT_TRANSLATE_NOOP("AccountFields", "8 characters or more, please.");
    if (formulaSigns.contains(text.front()))
        return QT_TRANSLATE_NOOP("AccountFields", "It may not begin with = - + or @.");
    return nullptr;
}

} // namespace orv::accountfields
