/*
 * Reads a JSON object that maps picture names to arrays of facts, and looks pictures up in the
 * resulting hash. Reading is lenient: a missing or wrongly typed member becomes an empty text or
 * false, and a file that cannot be opened or parsed leaves the hash empty.
 */
#include "bank/picturefacts.h"

#include "common/json.h"

#include <QFile>
#include <QHash>

namespace orv {
namespace {

QHash<QString, QList<PictureFact>> readFacts()
{
    QFile file(QStringLiteral(":/bank/picturefacts.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto text = [](const Json& fact, const char* name) {
        const auto found = fact.find(name);
        return found != fact.end() && found->is_string()
                   ? QString::fromStdString(found->get<std::string>())
                   : QString();
    };
    const auto adds = [](const Json& fact) {
        const auto found = fact.find("adds");
        return found != fact.end() && found->is_boolean() && found->get<bool>();
    };
    QHash<QString, QList<PictureFact>> pictures;
    // With exceptions turned off, text that is no JSON gives a discarded value, which the
    // is_object() test then rejects.
    const Json stored = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (!stored.is_object())
        return {};
    for (const auto& [picture, facts] : stored.items()) {
        QList<PictureFact>& read = pictures[QString::fromStdString(picture)];
        for (const Json& fact : facts) {
            if (fact.is_object())
                read.append({text(fact, "value"), text(fact, "label"), text(fact, "part"),
                             text(fact, "measure"), adds(fact)});
        }
    }
    return pictures;
}

} // namespace

const QList<PictureFact>& pictureFacts(const QString& picture)
{
    static const QHash<QString, QList<PictureFact>> pictures = readFacts();
    // The function returns a reference, so a miss needs an empty list that outlives the call.
    static const QList<PictureFact> none;
    const auto found = pictures.constFind(picture);
    return found == pictures.cend() ? none : *found;
}

} // namespace orv
