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
    static const QRegularExpression shape(R"(\A[A-Za-z0-9._+'-]{1,64}@[A-Za-z0-9._-]{1,189}\z)");
    return shape.match(text).hasMatch();
}

} // namespace orv::server
