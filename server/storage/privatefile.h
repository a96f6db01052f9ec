#pragma once

#include <QByteArray>
#include <QString>

namespace orv::server {

// Each of these throws a `Failure` that names the file.

[[nodiscard]] QByteArray readFile(const QString& path);

/// Replaces the file in one step, flushed to disk and readable by its owner only.
void writePrivateFile(const QString& path, const QByteArray& content);

/// Makes the file readable by all: for what every device is given, such as the app's settings and
/// the certificate, so that a copy made for a device's user can be read. The owner-only folder
/// around it still keeps other users of this machine out.
void shareFile(const QString& path);

/// Makes the folder, open to its owner only, unless it is there already.
void makePrivateFolder(const QString& path);

} // namespace orv::server
