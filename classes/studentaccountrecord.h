#pragma once

#include "common/classrequests.h"

#include <QByteArrayView>

#include <vector>

namespace orv {

/// One student, as the app server lists them for staff.
struct StudentAccountRecord
{
    QString id;
    StudentDetails details;
    QString password;
    QString currentscore;
    QString totalscore;
    bool mayReset = false; ///< whether the server allows a new password
};

/// The records of a search reply, in its order. Nothing if it is no JSON array.
[[nodiscard]] std::optional<std::vector<StudentAccountRecord>> readStudents(QByteArrayView utf8);

} // namespace orv
