#pragma once

namespace orv::server {

class Sql;

/// Applies the schema steps that the database has not had yet; `user_version` counts them.
void migrate(Sql& sql);

} // namespace orv::server
