/*
 * Loads the records of each kind from a JSON resource and serves them from memory. The first call
 * of bankTable() has readTable() copy each stored object into a BankRecord, and later calls hand
 * out views of the same tables.
 */
#include "bank/bankrecord.h"

#include "common/json.h"

#include <QFile>
#include <QSet>

namespace orv {
namespace {

std::vector<BankRecord> readTable(ActivityKind kind)
{
    QFile file(":/bank/" + traits(kind).table + ".json");
    if (!file.open(QIODevice::ReadOnly))
        return {};

    // Field names and topics recur in every record, so equal texts share their storage.
    QSet<QString> texts;
    const auto shared = [&texts](const std::string& text) {
        // For a text already in the set, insert() returns the element that is there, so the copy
        // shares its buffer.
        return *texts.insert(QString::fromStdString(text));
    };

    std::vector<BankRecord> table;
    for (const Json& stored : Json::parse(file.readAll().toStdString())) {
        BankRecord& record = table.emplace_back();
        for (const auto& field : stored.items())
            record.fields.append({shared(field.key()), shared(field.value())});
        // These look the names up in fields, so they must follow the loop that fills it.
        record.activitynum = record["activitynum"];
        record.topic = record["topic"];
        record.key = record[traits(kind).keyField];
    }
    return table;
}

} // namespace

QString BankRecord::operator[](const QString& field) const
{
    return fieldValue(fields, field).value_or(QString());
}

std::span<const BankRecord> bankTable(ActivityKind kind)
{
    // One call reads every kind, so the first caller bears the whole cost.
    static const auto tables = [] {
        PerKind<std::vector<BankRecord>> all;
        for (const ActivityKind each : activityKinds)
            all[each] = readTable(each);
        return all;
    }();
    return tables[kind];
}

} // namespace orv
