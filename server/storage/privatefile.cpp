/*
 * Reads and writes whole files for the server and sets who may read them. A failed call ends in a
 * `Failure` with the path, so callers have no result to check.
 */
#include "server/storage/privatefile.h"

#include "server/failure.h"

#include <QDir>
#include <QSaveFile>

namespace orv::server {
namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions readableByAll = ownerOnly | QFile::ReadGroup | QFile::ReadOther;

} // namespace

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QString("Cannot read %1: %2.").arg(path, file.errorString()));
    return file.readAll();
}

void writePrivateFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // The order matters: the rights are narrowed before any content is written, and `commit` puts
    // the new file in place only if each step before it worked. Otherwise the old file stays.
    // Replacing a file that `shareFile` opened makes it owner-only again.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(ownerOnly)
                         && file.write(content) == content.size() && file.commit();
    if (!written)
        throw Failure(QString("Cannot write %1: %2.").arg(path, file.errorString()));
}

void shareFile(const QString& path)
{
    if (!QFile::setPermissions(path, readableByAll))
        throw Failure(QString("Cannot make %1 readable.").arg(path));
}

void makePrivateFolder(const QString& path)
{
    // A folder that exists keeps the rights it has.
    if (QFileInfo(path).isDir())
        return;
    if (!QDir().mkpath(path) || !QFile::setPermissions(path, ownerOnly | QFile::ExeOwner))
        throw Failure(QString("Cannot make the folder %1.").arg(path));
}

} // namespace orv::server
