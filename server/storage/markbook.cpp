/*
 * Holds a student's scores for one kind of activity as topics with keyed entries, and turns them
 * from and to JSON and a compact stored form. Either form is read into a `MarkBook`, which `set`,
 * `absorb` and `carry` then change, and `byRecord` looks its keys up in the bank to give marks by
 * activity number. A topic name occurs once in a book built through `entriesOf`, and merging keeps
 * an attempted score from giving way to an unattempted one.
 */
#include "server/storage/markbook.h"

#include "bank/bankrecord.h"
#include "common/loosevalue.h"
#include "server/failure.h"

#include <QDataStream>
#include <QHash>

#include <algorithm>

namespace orv::server {
namespace {

// Shares the byte with real marks, so a mark of 255 or -1 would read as none. Marks from 0 to 127
// come back unchanged whether or not `char` is signed.
constexpr char noMark = '\xff';
constexpr qsizetype mostTopics = 100;
constexpr qsizetype largestStoredBook = qsizetype{512} * 1024;

// The range is tested before the cast, so NaN and huge numbers never reach it. With a weight of 5,
// 3.7 becomes 3, while 5.2 and -0.5 count as never attempted.
int soundScore(double score, ActivityKind kind)
{
    return score >= 0 && score <= traits(kind).weight ? static_cast<int>(score) : neverAttempted;
}

const BankRecord* recordWithKey(ActivityKind kind, const QString& key)
{
    // Built once, on the first call. It keeps pointers into the bank's tables, so those must
    // outlive it. Where two records of a kind share a key, the later one is found.
    static const auto index = [] {
        PerKind<QHash<QString, const BankRecord*>> all;
        for (const ActivityKind each : activityKinds) {
            for (const BankRecord& record : bankTable(each))
                all[each].insert(record.key, &record);
        }
        return all;
    }();
    return index[kind].value(key);
}

} // namespace

const BankRecord* bankRecord(ActivityKind kind, int activitynum)
{
    const std::span<const BankRecord> table = bankTable(kind);
    const auto numberOf = [](const BankRecord& record) { return record.activitynum.toInt(); };
    // The binary search needs the table sorted by activity number as a number, not as text. It
    // stops at the first number not below the one sought, so a search for 3 among 1, 2, 4 lands on
    // 4, and the next line turns that into null.
    const auto record = std::ranges::lower_bound(table, activitynum, {}, numberOf);
    return record != table.end() && numberOf(*record) == activitynum ? &*record : nullptr;
}

RecordMarks::RecordMarks(QByteArray bytes)
    : m_bytes(std::move(bytes))
{}

std::optional<int> RecordMarks::of(int activitynum) const
{
    // The activity number is the byte's index and must not be negative. Past the end means no
    // mark, since `set` grows the array only as far as it needs: a first mark for number 5 makes
    // six bytes, with 0 to 4 unmarked.
    if (activitynum >= m_bytes.size() || m_bytes[activitynum] == noMark)
        return std::nullopt;
    return m_bytes[activitynum];
}

void RecordMarks::set(int activitynum, int mark)
{
    if (activitynum >= m_bytes.size())
        m_bytes.resize(activitynum + 1, noMark);
    m_bytes[activitynum] = static_cast<char>(mark);
}

int RecordMarks::count() const
{
    return static_cast<int>(m_bytes.size() - m_bytes.count(noMark));
}

MarkBook::MarkBook(ActivityKind kind)
    : m_kind(kind)
{}

MarkBook MarkBook::fromJson(ActivityKind kind, const QString& json)
{
    require(QStringView(json).trimmed().startsWith(u'['), "The progress document is no list.");
    const ProgressDocument document =
        found(ProgressDocument::parse(json), "The progress document is no JSON.");
    const QStringList names = document.topics();
    require(names.size() <= mostTopics, "The progress document has too many topics.");

    MarkBook book(kind);
    for (const QString& name : names) {
        Topic topic{name, {}};
        for (const ProgressEntry& entry : document.entries(kind, name))
            topic.entries.push_back({entry.key, soundScore(entry.score, kind)});
        // Goes through `absorb` even for a new topic, because a document may repeat a key. The
        // last attempted score wins: 2, then 5, then never attempted leaves 5.
        book.absorb(topic, Prefer::Other);
    }
    return book;
}

// Adds the topic if the book lacks it. The reference points into `m_topics`, so it holds only
// until another topic is added.
QList<MarkBook::Entry>& MarkBook::entriesOf(const QString& topic)
{
    const auto held = std::ranges::find(m_topics, topic, &Topic::name);
    return (held != m_topics.end() ? *held : m_topics.emplaceBack(Topic{topic, {}})).entries;
}

// Overwrites whatever is there, even a higher score, unlike `absorb`.
void MarkBook::set(const BankRecord& record, int score)
{
    QList<Entry>& entries = entriesOf(record.topic);
    if (const auto entry = std::ranges::find(entries, record.key, &Entry::key);
        entry != entries.end())
        entry->score = score;
    else
        entries.push_back({record.key, score});
}

void MarkBook::carry(const QString& earlierKey, const BankRecord& record)
{
    const auto topic = std::ranges::find(m_topics, record.topic, &Topic::name);
    if (topic == m_topics.end())
        return;
    QList<Entry>& entries = topic->entries;
    const auto earlier = std::ranges::find(entries, earlierKey, &Entry::key);
    if (earlier == entries.end() || earlier->score == neverAttempted)
        return;
    // Copied out first, because `push_back` may move the entries and leave `earlier` dangling. The
    // earlier entry itself stays in the book.
    const int mark = earlier->score;
    if (const auto own = std::ranges::find(entries, record.key, &Entry::key); own == entries.end())
        entries.push_back({record.key, mark});
    else if (own->score == neverAttempted)
        own->score = mark;
}

void MarkBook::absorb(const MarkBook& other, Prefer prefer)
{
    for (const Topic& topic : other.m_topics)
        absorb(topic, prefer);
}

void MarkBook::absorb(const Topic& other, Prefer prefer)
{
    QList<Entry>& entries = entriesOf(other.name);
    // Finds each key without a search through the whole list, which would make merging two long
    // topics quadratic.
    QHash<QString, qsizetype> positions;
    positions.reserve(entries.size() + other.entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        positions.insert(entries.at(i).key, i);

    // If this book has 3 and the other 5, `Prefer::Other` gives 5 and otherwise 3 stays. An
    // unattempted score here gives way to 5 under both, and an unattempted one there changes
    // nothing.
    for (const Entry& entry : other.entries) {
        const qsizetype position = positions.value(entry.key, -1);
        if (position < 0) {
            // Noted before the append, while the size is still the new entry's index, so that a
            // repeat of the key further on merges with it.
            positions.insert(entry.key, entries.size());
            entries.append(entry);
        } else if (entry.score != neverAttempted
                   && (prefer == Prefer::Other || entries.at(position).score == neverAttempted)) {
            entries[position].score = entry.score;
        }
    }
}

// True for an entry that was never attempted too: it asks for the key, not for a mark.
bool MarkBook::holds(const BankRecord& record) const
{
    const auto topic = std::ranges::find(m_topics, record.topic, &Topic::name);
    return topic != m_topics.end()
           && std::ranges::count(topic->entries, record.key, &Entry::key) > 0;
}

int MarkBook::achievement() const
{
    int sum = 0;
    for (const Topic& topic : m_topics) {
        for (const Entry& entry : topic.entries)
            sum += entry.score == neverAttempted ? 0 : entry.score;
    }
    return sum;
}

RecordMarks MarkBook::byRecord() const
{
    RecordMarks marks;
    for (const Topic& topic : m_topics) {
        for (const Entry& entry : topic.entries) {
            const BankRecord* record = recordWithKey(m_kind, entry.key);
            // The key alone does not decide: an entry filed under another topic is not the
            // record's, as in `holds`. Unattempted entries are left out so that `RecordMarks::of`
            // gives nothing for them.
            if (record && record->topic == topic.name && entry.score != neverAttempted)
                marks.set(record->activitynum.toInt(), entry.score);
        }
    }
    return marks;
}

QString MarkBook::toJson() const
{
    std::vector<LooseValue> topics;
    for (const Topic& topic : m_topics) {
        std::vector<LooseValue> data;
        // An unattempted score goes out as the plain number `neverAttempted`, which `soundScore`
        // maps to itself when the document comes back.
        for (const Entry& entry : topic.entries)
            data.push_back(
                LooseValue::object({{traits(m_kind).keyField, entry.key}, {"score", entry.score}}));
        topics.push_back(
            LooseValue::object({{"topic", topic.name}, {"data", LooseValue::array(data)}}));
    }
    return LooseValue::array(topics).toJson();
}

// Not JSON: every save reads the stored book, and this form reads ten times as fast. Its size also
// stays the same when a mark changes, which lets SQLite rewrite one page of it instead of all.
QByteArray MarkBook::toStored() const
{
    QByteArray stored;
    QDataStream stream(&stored, QDataStream::WriteOnly);
    for (const Topic& topic : m_topics) {
        // Lengths, counts and scores take four bytes each. A topic with a five-byte name and a
        // single three-byte key takes 4+5+4 and 4+3+4, so 24 bytes, whatever the score.
        stream << topic.name.toUtf8() << static_cast<qint32>(topic.entries.size());
        for (const Entry& entry : topic.entries)
            stream << entry.key.toUtf8() << qint32{entry.score};
    }
    // `fromJson` limits the topics of one document, but `absorb` can add those of another, so the
    // merged book is measured again.
    require(stored.size() <= largestStoredBook && m_topics.size() <= mostTopics,
            "The progress document is too large.");
    return stored;
}

MarkBook MarkBook::fromStored(ActivityKind kind, const QByteArray& stored)
{
    MarkBook book(kind);
    QDataStream stream(stored);
    QByteArray text;
    while (!stream.atEnd()) {
        qint32 count = 0;
        stream >> text >> count;
        Topic& topic = book.m_topics.emplaceBack(Topic{QString::fromUtf8(text), {}});
        // Stops at the first failed read, so a damaged count cannot keep it running past the data.
        // The half-read entry is dropped with the book by the throw below. Empty bytes skip the
        // outer loop and give an empty book.
        for (qint32 score = 0; count > 0 && stream.status() == QDataStream::Ok; --count) {
            stream >> text >> score;
            topic.entries.push_back({QString::fromUtf8(text), score});
        }
        if (stream.status() != QDataStream::Ok)
            throw Failure("A student's stored progress is damaged.");
    }
    return book;
}

} // namespace orv::server
