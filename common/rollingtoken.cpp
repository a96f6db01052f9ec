/*
 * Joins userid and seed without a separator and keeps the MD5 as 32 hex digits.
 */
#include "common/rollingtoken.h"

#include <QCryptographicHash>

namespace orv {

RollingToken::RollingToken(const QString& userid, const QString& seed)
    : m_digest(QString::fromLatin1(
        QCryptographicHash::hash((userid + seed).toUtf8(), QCryptographicHash::Md5).toHex()))
{}

} // namespace orv
