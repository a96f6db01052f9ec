#include "server/names.h"

#include <QRegularExpression>

namespace orv::server {

bool isIdentifier(const QString& text)
{
    static const QRegularExpression shape(R"(\A[A-Z0-9]{1,64}\z)");
    return shape.match(text).hasMatch();
}

bool isPassword(const QString& text)
{
    static const QRegularExpression shape(R"(\A[A-Za-z0-9@~#!*%=/-]{1,256}\z)");
    return shape.match(text).hasMatch();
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

} // namespace orv::server
