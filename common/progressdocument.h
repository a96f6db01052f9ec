#pragma once

#include "common/activitykind.h"

#include <QList>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>

namespace orv {

/// The score of a record that has been met but never marked.
inline constexpr int neverAttempted = 2000;

struct ProgressEntry
{
    QString key;  ///< the record's key text, compared exactly
    double score; ///< NaN if what is stored is no number
    /// Without its fraction. Of a text, the digits that it starts with, whatever follows them.
    double wholeScore;
};

/// A student's scores in one kind, by topic. It goes back to the server whole with every save, so
/// whatever it holds that is not understood is passed over and kept as it came.
class ProgressDocument
{
public:
    ProgressDocument();

    /// Nothing if the text is no JSON. JSON that is no list of topics counts as an empty one.
    [[nodiscard]] static std::optional<ProgressDocument> parse(const QString& json);

    /// Each once, in stored order.
    [[nodiscard]] QStringList topics() const;
    /// In stored order, over every entry that the topic has.
    [[nodiscard]] QList<ProgressEntry> entries(ActivityKind kind, const QString& topic) const;

    /// Adds the topic if it is new, and each key that it lacks as never attempted.
    void merge(ActivityKind kind, const QString& topic, const QStringList& keys);
    /// Replaces the score of every entry of the topic that has this key.
    void record(ActivityKind kind, const QString& topic, const QString& key, int score);

    [[nodiscard]] QString toJson() const;

private:
    /// The topics, no longer shared with any copy of this document.
    [[nodiscard]] nlohmann::ordered_json& detached();

    std::shared_ptr<nlohmann::ordered_json> m_topics;
};

} // namespace orv
