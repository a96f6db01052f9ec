/*
 * Keeps the topics as one JSON array and edits it in place, so unknown members survive the trip
 * from parse() to toJson(). Reading methods walk the array and skip entries of the wrong shape.
 * merge() and record() first call detached(), which gives this document its own array if a copy
 * shares it. The server's differing list forms are turned into arrays at the top level on parsing,
 * and below that only when a topic is changed.
 */
#include "common/progressdocument.h"

#include "common/json.h"
#include "common/loosevalue.h"

#include <cmath>
#include <limits>
#include <set>

namespace orv {
namespace {

// Null if the object lacks the member, if the member is no text, or if "object" is no object at
// all. The pointer leads into the document and lasts only while that text stays in place.
const std::string* textMember(const Json& object, const std::string& name)
{
    const auto member = object.find(name);
    return member == object.end() ? nullptr : member->get_ptr<const std::string*>();
}

bool hasText(const Json& object, const std::string& name, const std::string& text)
{
    const std::string* member = textMember(object, name);
    return member && *member == text;
}

double scoreOf(const Json& entry)
{
    if (const std::string* text = textMember(entry, "score"))
        return toNumber(QString::fromStdString(*text));
    const auto score = entry.find("score");
    return score != entry.end() && score->is_number() ? score->get<double>()
                                                      : std::numeric_limits<double>::quiet_NaN();
}

// Can differ from scoreOf() in more than the fraction: "12abc" is 12 here but NaN there, and "" is
// NaN here but 0 there. A stored number 3.9 gives 3.
double wholeScoreOf(const Json& entry)
{
    const std::string* text = textMember(entry, "score");
    return text ? leadingInteger(QString::fromStdString(*text)) : std::trunc(scoreOf(entry));
}

/// Servers write a list as an array, as an object keyed by position, or as the text "[]".
Json& makeArray(Json& list)
{
    if (!list.is_array()) {
        Json values = Json::array();
        if (list.is_object()) {
            for (Json& value : list)
                values.push_back(std::move(value));
        }
        // An object's values have been moved over in stored order, and its keys are dropped.
        // Anything else, the text "[]" included, ends as an empty array.
        list = std::move(values);
    }
    return list;
}

void appendMissing(Json& data, const std::string& keyField, const QStringList& keys)
{
    std::set<std::string> held;
    for (const Json& entry : data) {
        if (const std::string* key = textMember(entry, keyField))
            held.insert(*key);
    }
    for (const QString& key : keys) {
        // The set also takes in each key as it is added, so a key given twice is appended once.
        if (const auto [text, isNew] = held.insert(key.toStdString()); isNew)
            data.push_back({{keyField, *text}, {"score", neverAttempted}});
    }
}

} // namespace

ProgressDocument::ProgressDocument()
    : m_topics(std::make_shared<Json>(Json::value_t::array))
{}

std::optional<ProgressDocument> ProgressDocument::parse(const QString& json)
{
    std::optional<Json> value = parseJson(json);
    if (!value)
        return std::nullopt;
    // A fresh document shares its array with no copy, so it can be filled without detached().
    ProgressDocument document;
    *document.m_topics = std::move(makeArray(*value));
    return document;
}

QStringList ProgressDocument::topics() const
{
    QStringList topics;
    for (const Json& topicEntry : *m_topics) {
        if (const std::string* topic = textMember(topicEntry, "topic"))
            topics.append(QString::fromStdString(*topic));
    }
    topics.removeDuplicates();
    return topics;
}

QList<ProgressEntry> ProgressDocument::entries(ActivityKind kind, const QString& topic) const
{
    const std::string heading = topic.toStdString();
    const std::string keyField = traits(kind).keyField.toStdString();

    QList<ProgressEntry> entries;
    for (const Json& topicEntry : *m_topics) {
        // The const operator[] used below needs the member to exist, hence contains().
        if (!hasText(topicEntry, "topic", heading) || !topicEntry.contains("data"))
            continue;
        // No makeArray() is needed for reading: iterating an object yields its values, and a text
        // yields itself, in which textMember() finds nothing.
        for (const Json& entry : topicEntry["data"]) {
            if (const std::string* key = textMember(entry, keyField))
                entries.append({QString::fromStdString(*key), scoreOf(entry), wholeScoreOf(entry)});
        }
    }
    return entries;
}

void ProgressDocument::merge(ActivityKind kind, const QString& topic, const QStringList& keys)
{
    const std::string heading = topic.toStdString();
    // A new topic starts empty and is filled by the loop below, like an old one. A topic stored
    // twice has each of its entries completed separately.
    if (!topics().contains(topic))
        detached().push_back({{"topic", heading}, {"data", Json::array()}});

    for (Json& topicEntry : detached()) {
        if (hasText(topicEntry, "topic", heading))
            appendMissing(makeArray(topicEntry["data"]), traits(kind).keyField.toStdString(), keys);
    }
}

// A key or topic that is not held is not added, so merge() has to come first for new ones. The
// score is stored as a number even where a text stood.
void ProgressDocument::record(ActivityKind kind, const QString& topic, const QString& key,
                              int score)
{
    const std::string heading = topic.toStdString();
    const std::string keyField = traits(kind).keyField.toStdString();
    const std::string keyText = key.toStdString();

    for (Json& topicEntry : detached()) {
        if (!hasText(topicEntry, "topic", heading))
            continue;
        for (Json& entry : makeArray(topicEntry["data"])) {
            if (hasText(entry, keyField, keyText))
                entry["score"] = score;
        }
    }
}

QString ProgressDocument::toJson() const
{
    return toJsonText(*m_topics);
}

// Copies the array only while another document shares it, so that document keeps its old scores.
// Every change to an existing document has to go through here.
Json& ProgressDocument::detached()
{
    if (m_topics.use_count() > 1)
        m_topics = std::make_shared<Json>(*m_topics);
    return *m_topics;
}

} // namespace orv
