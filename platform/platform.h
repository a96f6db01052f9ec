#pragma once

#include <functional>

class QRandomGenerator;
class QUrl;

namespace orv {

class Clock;
class FilePicker;
class FormPoster;
class LocalDatabase;
class Stage;
class WebView;

/// Opens an address in the system browser.
using SystemBrowser = std::function<void(const QUrl&)>;

/// All that the app needs of the world. main() supplies the real thing, and tests stand-ins.
struct Platform
{
    Clock& clock;
    QRandomGenerator& random;
    Stage& stage;
    FormPoster& poster;
    LocalDatabase& database;
    WebView& webView;
    FilePicker& filePicker;
    SystemBrowser systemBrowser;
};

} // namespace orv
