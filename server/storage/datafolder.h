#pragma once

#include <QDir>

namespace orv::server {

/// The folder that holds everything of one server. Opening it for the first time makes it, with
/// its keys and an empty database.
class DataFolder
{
public:
    explicit DataFolder(const QString& path);

    /// The absolute path of a file in the folder.
    [[nodiscard]] QString file(const QString& name) const
    {
        return m_folder.absoluteFilePath(name);
    }
    [[nodiscard]] QString databaseFile() const { return databaseFileIn(m_folder.path()); }
    /// Where the database of the folder at `path` is, without making anything.
    [[nodiscard]] static QString databaseFileIn(const QString& path)
    {
        return QDir(path).absoluteFilePath("brindleorv.db");
    }

    [[nodiscard]] const QString& scramblerKey() const { return m_scramblerKey; }
    [[nodiscard]] const QByteArray& storageKey() const { return m_storageKey; }

private:
    [[nodiscard]] QByteArray key(const QString& name, const QString& fresh,
                                 const QString& shape) const;

    QDir m_folder;
    QString m_scramblerKey;
    QByteArray m_storageKey;
};

} // namespace orv::server
