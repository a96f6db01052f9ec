/*
 * Stores the schools, the records that each has switched off, and the one notice. Callers deal in
 * the records that are on, while the table holds those that are off; `allExcept` turns one into
 * the other in both directions, against the bank as it is now.
 */
#include "server/storage/schools.h"

#include "bank/bankrecord.h"
#include "server/failure.h"
#include "server/names.h"

namespace orv::server::schools {
namespace {

// The row hands out its columns from left to right, and a braced list is evaluated in that order,
// so both SELECTs below must name the columns in the order of the fields in `School`.
School readSchool(Row& row)
{
    return {row.id(), row.text(), row.text(), row.number(), row.bytes()};
}

// With 1, 2 and 3 in the bank and 2 given, this returns 1 and 3. Numbers that the bank lacks drop
// out.
RecordSets allExcept(const RecordSets& records)
{
    RecordSets rest;
    for (const ActivityKind kind : activityKinds) {
        for (const BankRecord& record : bankTable(kind))
            rest[kind].insert(record.activitynum.toInt());
        rest[kind].subtract(records[kind]);
    }
    return rest;
}

} // namespace

Id add(Sql& sql, const School& school)
{
    require(isIdentifier(school.code), "A school id consists of capital letters and digits.");
    require(!withCode(sql, school.code), "There is a school with this id already.");
    return sql.insert(
        "INSERT INTO schools (code, name, membership, authentication) VALUES (?, ?, ?, ?)",
        {school.code, school.name, school.membership, school.authentication});
}

std::optional<School> withCode(Sql& sql, const QString& code)
{
    return sql.one("SELECT id, code, name, membership, authentication FROM schools WHERE code = ?",
                   {code}, readSchool);
}

std::optional<School> withId(Sql& sql, Id id)
{
    return sql.one("SELECT id, code, name, membership, authentication FROM schools WHERE id = ?",
                   {id}, readSchool);
}

void setAuthentication(Sql& sql, Id school, const QByteArray& hash)
{
    sql.run("UPDATE schools SET authentication = ? WHERE id = ?", {hash, school});
}

RecordSets switchedOn(Sql& sql, Id school)
{
    RecordSets off;
    sql.each("SELECT kind, record FROM switched_off WHERE school = ?", {school}, [&](Row& row) {
        const ActivityKind kind = kindNumbered(row.number()).value();
        off[kind].insert(row.number());
    });
    return allExcept(off);
}

void switchOnOnly(Sql& sql, Id school, const RecordSets& records)
{
    const RecordSets off = allExcept(records);
    // The old rows go first, as a record that stays off would otherwise clash with its own primary
    // key. Run this in a transaction, so that nobody reads the set half written.
    sql.run("DELETE FROM switched_off WHERE school = ?", {school});
    for (const ActivityKind kind : activityKinds) {
        for (const int record : off[kind])
            sql.run("INSERT INTO switched_off VALUES (?, ?, ?)", {school, number(kind), record});
    }
}

QString notice(Sql& sql)
{
    return sql.one("SELECT text FROM notice", {}, &Row::text).value_or(QString());
}

void setNotice(Sql& sql, const QString& text)
{
    // The fixed id makes a new text replace the old one.
    sql.run("REPLACE INTO notice VALUES (1, ?)", {text});
}

} // namespace orv::server::schools
