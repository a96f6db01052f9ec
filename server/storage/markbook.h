#pragma once

#include "common/progressdocument.h"

namespace orv {
struct BankRecord;
}

namespace orv::server {

/// One student's marks in one kind by activitynum, a byte each: what reports read.
class RecordMarks
{
public:
    RecordMarks() = default;
    explicit RecordMarks(QByteArray bytes);

    [[nodiscard]] std::optional<int> of(int activitynum) const;
    void set(int activitynum, int mark);
    [[nodiscard]] int count() const;
    [[nodiscard]] const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

/// What the server keeps of a progress document: each entry once, with a sound mark or as never
/// attempted. Entries are named by their texts, as in the app, so those of a newer bank are kept
/// too.
class MarkBook
{
public:
    /// Which of two marks for the same entry stays.
    enum class Prefer { Own, Other };

    explicit MarkBook(ActivityKind kind);
    /// Refuses a text that is no progress document.
    [[nodiscard]] static MarkBook fromJson(ActivityKind kind, const QString& json);
    [[nodiscard]] static MarkBook fromStored(ActivityKind kind, const QByteArray& stored);

    /// Adds what `other` has and this lacks. A mark is never replaced by "never attempted".
    void absorb(const MarkBook& other, Prefer prefer);
    /// Gives the record this score, whatever it had.
    void set(const BankRecord& record, int score);
    /// Gives the record the mark held in its topic under an earlier key text of it, unless it has a
    /// mark under its own. The entry under the earlier key stays, for an app that still uses it.
    void carry(const QString& earlierKey, const BankRecord& record);

    [[nodiscard]] ActivityKind kind() const { return m_kind; }
    [[nodiscard]] bool isEmpty() const { return m_topics.isEmpty(); }
    [[nodiscard]] bool holds(const BankRecord& record) const;
    /// The sum of the marks.
    [[nodiscard]] int achievement() const;
    [[nodiscard]] RecordMarks byRecord() const;

    [[nodiscard]] QString toJson() const;
    [[nodiscard]] QByteArray toStored() const;

private:
    struct Entry
    {
        QString key;
        int score;
    };
    struct Topic
    {
        QString name;
        QList<Entry> entries;
    };

    [[nodiscard]] QList<Entry>& entriesOf(const QString& topic);
    void absorb(const Topic& other, Prefer prefer);

    ActivityKind m_kind;
    QList<Topic> m_topics;
};

/// Null for a number that the bank does not have.
[[nodiscard]] const BankRecord* bankRecord(ActivityKind kind, int activitynum);

} // namespace orv::server
