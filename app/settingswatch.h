#pragma once

#include "app/settings.h"
#include "platform/clock.h"

#include <QFileSystemWatcher>

#include <functional>

namespace orv {

/// While the app waits for usable settings, reads the settings file again whenever it or its
/// folder changes, or the folder is made. A change is read once it has been left alone for a
/// moment, so that a file that is still being written is not taken half done.
class SettingsWatch : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const std::variant<Settings, SettingsError>&)>;

    static constexpr Duration settle = 500ms;

    SettingsWatch(QString file, Clock& clock, Handler onRead);

signals:
    /// The file system has told of a change, which is read once it has settled.
    void noticed();

private:
    void watch();
    void onChange();

    const QString m_file;
    Clock& m_clock;
    const Handler m_onRead;
    QFileSystemWatcher m_watcher;
    Clock::Timer m_reading;
};

} // namespace orv
