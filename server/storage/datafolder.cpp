#include "server/storage/datafolder.h"

#include "server/access/secrets.h"
#include "server/failure.h"
#include "server/storage/privatefile.h"

#include <QLockFile>
#include <QRegularExpression>

namespace orv::server {

DataFolder::DataFolder(const QString& path)
    : m_folder(QDir::cleanPath(QDir(path).absolutePath()))
{
    constexpr int scramblerDigits = 56;
    constexpr int storageKeyDigits = 64;

    makePrivateFolder(m_folder.path());
    // Two commands started together must not each make their own keys.
    QLockFile lock(file("setup.lock"));
    if (!lock.lock())
        throw Failure(QString("Cannot write to the folder %1.").arg(m_folder.path()));

    m_scramblerKey =
        QString::fromLatin1(key("scrambler.key", randomText(u"0123456789", scramblerDigits),
                                QString("[0-9]{%1}").arg(scramblerDigits)));
    m_storageKey =
        QByteArray::fromHex(key("storage.key", randomText(u"0123456789abcdef", storageKeyDigits),
                                QString("[0-9a-f]{%1}").arg(storageKeyDigits)));
    // SQLite gives its side files the permissions of the main one.
    if (!QFile::exists(databaseFile()))
        writePrivateFile(databaseFile(), {});
}

QByteArray DataFolder::key(const QString& name, const QString& fresh, const QString& shape) const
{
    const QString path = file(name);
    if (!QFile::exists(path)) {
        // A new key beside an old database would lock everyone out without saying why.
        if (QFile::exists(databaseFile()))
            throw Failure(QString("The key %1 is missing. Restore it from a backup.").arg(path));
        writePrivateFile(path, fresh.toLatin1() + '\n');
    }
    QByteArray content = readFile(path).trimmed();
    if (!QRegularExpression(QRegularExpression::anchoredPattern(shape))
             .match(QString::fromLatin1(content))
             .hasMatch())
        throw Failure(QString("The key %1 is damaged. Restore it from a backup.").arg(path));
    return content;
}

} // namespace orv::server
