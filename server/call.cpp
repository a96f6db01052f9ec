/*
 * Reads form fields as checked values; year and group both go through yeargroup, so its bounds
 * apply before a leaving year is worked out.
 */
#include "server/call.h"

#include "server/calendar.h"
#include "server/names.h"

namespace orv::server {

QString Call::password(const QByteArray& key) const
{
    return found(services.scrambler.unscramble(fields.text(key)), "A password is not Base64.");
}

int Call::yeargroup(const QByteArray& key) const
{
    return fields.number(key, firstYearGroup, lastYearGroup);
}

Group Call::year(const QByteArray& key) const
{
    // In September 2025, Year 10 gives 2026 + 11 - 10 = 2027.
    return {caller.school, leavingYearOf(yeargroup(key), today()), allClasses.toString()};
}

Group Call::group(const QByteArray& key) const
{
    Group group = year(key);
    group.classname = fields.text("classname");
    require(isIdentifier(group.classname), "That is not a class name.");
    return group;
}

} // namespace orv::server
