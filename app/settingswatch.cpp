#include "app/settingswatch.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

SettingsWatch::SettingsWatch(QString file, Clock& clock, Handler onRead)
    : m_file(std::move(file))
    , m_clock(clock)
    , m_onRead(std::move(onRead))
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &SettingsWatch::onChange);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &SettingsWatch::onChange);
    watch();
}

void SettingsWatch::watch()
{
    // The folder may not be there yet, nor the folders above it, so the nearest one that is
    // stands in for it. Each file in the settings folder that can be read is watched too, for one
    // written in place; the folder tells when one is made readable.
    const QFileInfo settings(m_file);
    QDir folder = settings.absoluteDir();
    // cdUp() goes nowhere when the folder above is missing too.
    while (!folder.exists() && !folder.isRoot())
        folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
    QStringList wanted{folder.absolutePath()};
    if (folder == settings.absoluteDir()) {
        for (const QString& name : folder.entryList(QDir::Files | QDir::Readable))
            wanted.append(folder.absoluteFilePath(name));
    }

    const QStringList watched = m_watcher.files() + m_watcher.directories();
    QStringList stale;
    for (const QString& path : watched) {
        if (!wanted.contains(path))
            stale.append(path);
    }
    if (!stale.isEmpty())
        m_watcher.removePaths(stale);
    QStringList fresh;
    for (const QString& path : std::as_const(wanted)) {
        if (!watched.contains(path))
            fresh.append(path);
    }
    if (!fresh.isEmpty())
        m_watcher.addPaths(fresh);
}

void SettingsWatch::onChange()
{
    watch();
    emit noticed();
    m_clock.cancel(m_reading);
    m_reading = m_clock.after(settle, [this] { m_onRead(readSettings(m_file)); });
}

} // namespace orv
