#pragma once

#include <QString>

#include <array>
#include <optional>

namespace orv {

/// The numbers are those that the app server knows the kinds by.
enum class ActivityKind {
    SortIt = 1,
    TrueOrFalse,
    MultipleChoice,
    Matching,
    DoItImages,
    DoItEvidence,
    Sequencing,
};

inline constexpr std::array activityKinds{
    ActivityKind::SortIt,     ActivityKind::TrueOrFalse, ActivityKind::MultipleChoice,
    ActivityKind::Matching,   ActivityKind::DoItImages,  ActivityKind::DoItEvidence,
    ActivityKind::Sequencing,
};

/// What a kind is called wherever it is named, and what a full mark in it is worth.
struct KindTraits
{
    QString table;            ///< its file in bank/data
    QString panel;            ///< its screen
    QString keyField;         ///< the field by which progress entries name a record
    QString listKey;          ///< the reply member that holds its available list
    QString textOptionsLabel; ///< stored by the server with the school's selection
    QString homeworkLabel;    ///< stored by the server with each homework item
    QString chooserLabel;
    int weight;
};

[[nodiscard]] const KindTraits& traits(ActivityKind kind);

[[nodiscard]] constexpr int number(ActivityKind kind)
{
    return static_cast<int>(kind);
}

[[nodiscard]] std::optional<ActivityKind> kindNumbered(int number);

/// The kind with exactly this label: kindLabelled(&KindTraits::homeworkLabel, "Sort it!").
[[nodiscard]] std::optional<ActivityKind> kindLabelled(QString KindTraits::*which,
                                                       const QString& label);

/// One value for each of the seven kinds.
template <typename T>
class PerKind
{
public:
    [[nodiscard]] T& operator[](ActivityKind kind) { return m_values[indexOf(kind)]; }
    [[nodiscard]] const T& operator[](ActivityKind kind) const { return m_values[indexOf(kind)]; }

private:
    static constexpr std::size_t indexOf(ActivityKind kind)
    {
        return static_cast<std::size_t>(kind) - 1;
    }

    std::array<T, activityKinds.size()> m_values{};
};

} // namespace orv
