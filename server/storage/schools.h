#pragma once

#include "common/activitykind.h"
#include "server/storage/sql.h"

#include <QSet>

namespace orv::server {

struct School
{
    Id id = 0;
    QString code; ///< what its users type as the school id
    QString name;
    int membership = 0;        ///< tells the app which year groups to offer
    QByteArray authentication; ///< the hash of the password that admin jobs ask for
};

/// For each kind, a set of activitynums.
using RecordSets = PerKind<QSet<int>>;

namespace schools {

/// Refuses a code that is taken or that the app could not type.
Id add(Sql& sql, const School& school);
[[nodiscard]] std::optional<School> withCode(Sql& sql, const QString& code);
[[nodiscard]] std::optional<School> withId(Sql& sql, Id id);

/// What is stored is what is off, so a new school, and a record new to the bank, start switched on.
[[nodiscard]] RecordSets switchedOn(Sql& sql, Id school);
void setAuthentication(Sql& sql, Id school, const QByteArray& hash);

void switchOnOnly(Sql& sql, Id school, const RecordSets& records);

/// The text for every school's sign-in screen; empty for none.
[[nodiscard]] QString notice(Sql& sql);
void setNotice(Sql& sql, const QString& text);

} // namespace schools
} // namespace orv::server
