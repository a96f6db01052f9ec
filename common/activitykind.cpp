#include "common/activitykind.h"

namespace orv {

const KindTraits& traits(ActivityKind kind)
{
    // clang-format off
    static const std::array<KindTraits, activityKinds.size()> table{{
        // table           panel             keyField     listKey        textOptionsLabel   homeworkLabel      chooserLabel         weight
        {"sortit",         "sortit",         "title",     "sortit",      "Sort it",         "Sort it!",        "Sort it!",          10},
        {"trueorfalse",    "trueorfalse",    "statement", "trueorfalse", "True or false",   "True or false",   "True or false",     1},
        {"multiplechoice", "multiplechoice", "question",  "multiple",    "Multiple choice", "Multiple choice", "Multiple choice",   1},
        {"matching",       "matching",       "statement", "matching",    "Matching",        "Matching",        "Match it",          1},
        {"doitimages",     "doit",           "title",     "image",       "Do it images",    "Do it! Images",   "'Do it! images'",   5},
        {"doitevidence",   "doit2",          "title",     "evidence",    "Do it evidence",  "Do it! Evidence", "'Do it! evidence'", 5},
        {"sequencing",     "sequencing",     "title",     "sequencing",  "Sequencing",      "Sequencing",      "Sequencing",        10},
    }};
    // clang-format on
    return table[static_cast<std::size_t>(kind) - 1];
}

std::optional<ActivityKind> kindNumbered(int number)
{
    if (number < 1 || number > std::ssize(activityKinds))
        return std::nullopt;
    return static_cast<ActivityKind>(number);
}

std::optional<ActivityKind> kindLabelled(QString KindTraits::*which, const QString& label)
{
    for (const ActivityKind kind : activityKinds) {
        if (traits(kind).*which == label)
            return kind;
    }
    return std::nullopt;
}

} // namespace orv
