#pragma once

#include "common/activitykind.h"
#include "common/form.h"

namespace orv {

struct SessionState;

/// One marked answer, as the app server is told of it.
struct ActivityResult
{
    ActivityKind kind;
    QString activitynum;
    int scoring = 0;
    std::optional<bool> scoretosend; ///< sort it and do-it evidence only
    QString jsonfeed;                ///< the kind's whole progress document, after this mark
};

namespace request {
[[nodiscard]] FormRequest saveActivity(const SessionState& session, const ActivityResult& result);
}

} // namespace orv
