#pragma once

#include <QByteArray>
#include <QString>

namespace orv::server {

// Each of these throws a `Failure` that names the file.

[[nodiscard]] QByteArray readFile(const QString& path);

/// Replaces the file in one step, flushed to disk and readable by its owner only.
void writePrivateFile(const QString& path, const QByteArray& content);

/// Makes the folder, open to its owner only, unless it is there already.
void makePrivateFolder(const QString& path);

} // namespace orv::server
