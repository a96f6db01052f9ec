#pragma once

#include "server/cli/options.h"

/// What the program can be asked to do. Each throws a `Failure` when it cannot.
namespace orv::server::commands {

/// Answers the app until SIGTERM or SIGINT.
void serve(const Options& options);

void demo(const Options& options);
void addSchool(const Options& options);
void addStaff(const Options& options);
void removeStaff(const Options& options);
void resetStaffPassword(const Options& options);
void resetSchoolPassword(const Options& options);
void importTemplate(const Options& options);
void setNotice(const Options& options);
/// Copies the database, and what a restored server needs beside it, while the server may be
/// serving.
void backup(const Options& options);

} // namespace orv::server::commands
