#pragma once

#include <QHash>
#include <QString>

#include <utility>

namespace orv {

/// What has been worked out for a key, kept in a table of the caller's, since marking asks the
/// same of a word or a question many times. The table is emptied once it holds more than `most`,
/// and what it returns holds until the table is next added to.
template <typename Value, typename Work>
const Value& remembered(QHash<QString, Value>& table, qsizetype most, const QString& key,
                        Work&& work)
{
    if (table.size() > most)
        table.clear();
    auto found = table.find(key);
    if (found == table.end())
        found = table.insert(key, std::forward<Work>(work)());
    return *found;
}

} // namespace orv
