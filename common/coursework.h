#pragma once

#include "common/activitykind.h"
#include "common/progressdocument.h"

#include <QList>
#include <QString>

namespace orv {

struct HomeworkTaskItem
{
    QString activity; ///< the kind's homework label
    QString id;       ///< the record's activitynum
    QString task;     ///< the server's name for the task that holds it, if the server gives one

    bool operator==(const HomeworkTaskItem&) const = default;
};

using HomeworkTask = QList<HomeworkTaskItem>;

/// What the signed-in user has done and has been set, as the sign-in reply gave it.
struct Coursework
{
    /// Every mark of each kind, also those that have not reached the server yet.
    PerKind<ProgressDocument> progress;
    /// What the server holds of each kind, as far as this device knows: what the sign-in gave,
    /// then what each accepted save sent. The tiles count this.
    PerKind<ProgressDocument> saved;
    HomeworkTask homeworkdata;    ///< the current task
    HomeworkTask homeworkdataall; ///< the items of all past tasks
};

} // namespace orv
