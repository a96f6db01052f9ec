#include "app/appshell.h"
#include "app/settingswatch.h"
#include "common/version.h"
#include "platform/clock.h"
#include "platform/dialogfilepicker.h"
#include "platform/embeddedwebview.h"
#include "platform/httpsposter.h"
#include "platform/localdatabase.h"
#include "platform/realtimedriver.h"
#include "platform/servertrust.h"
#include "platform/stage.h"
#include "shell/startscreen.h"

#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cstdio>
#include <optional>

using namespace orv;

namespace {

/// Answers --help and --version, and finds the settings file, all of which needs no display.
QString settingsFile(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption config(
        "config", "Read the settings from <file>.", "file",
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/brindleorv.ini");

    QCommandLineParser parser;
    parser.setApplicationDescription("Geography revision and class management for schools.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(config);
    parser.process(application);
    return parser.value(config);
}

/// What the start screen says in place of the sign-in, when the settings cannot be used.
QString reasonFor(const QString& file, const SettingsError& error)
{
    if (!QFileInfo::exists(file))
        return QCoreApplication::translate(
                   "main", "The app does not yet know your school's server. Ask your school for "
                           "the app's settings file, and save it as:\n\n%1\n\nIf the school "
                           "gives you a certificate with it, save that in the same folder.")
            .arg(QDir::toNativeSeparators(file));
    if (error.unreadable)
        return QCoreApplication::translate(
                   "main", "%1\n\nThe file is there, but this user may not read it. Ask whoever "
                           "looks after this device to let you read it, or to save a copy of "
                           "your own.")
            .arg(error.message);
    if (error.certificateMissing)
        return QCoreApplication::translate(
                   "main", "%1\n\nAsk your school for that certificate, and save it in the "
                           "same folder as the settings file.")
            .arg(error.message);
    return QCoreApplication::translate("main",
                                       "%1\n\nAsk your school for a correct copy of the file.")
        .arg(error.message);
}

/// All that the app is made of but the window.
struct Parts
{
    Parts(Clock& clock, Stage& stage, const Settings& settings)
        : server(settings.server, settings.caCertificate)
        , poster(server)
        , database(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/'
                   + RememberedLoginStore::fileName)
        , webView(stage["webViewresults"], server)
        , filePicker(stage["filepicker"])
        , app({clock, *QRandomGenerator::global(), stage, poster, database, webView, filePicker,
               QDesktopServices::openUrl},
              settings)
        , driver(clock)
    {}

    const ServerTrust server;
    HttpsPoster poster;
    LocalDatabase database;
    EmbeddedWebView webView;
    DialogFilePicker filePicker;
    const AppShell app;
    const RealTimeDriver driver;
};

/// Without usable settings only the start screen is shown, with the reason on it, until the
/// settings file can be used.
int run(const QString& file, const std::variant<QString, Settings>& settings)
{
    Clock clock(QDate::currentDate());
    // The first frame shows the splash alone, and the app starts as soon as it has been drawn.
    Stage stage(clock, AppShell::scene(), Stage::Layers::AfterFirstFrame);
    std::optional<Parts> parts;
    std::optional<RealTimeDriver> driver;
    std::optional<SettingsWatch> watch;
    const auto startWith = [&](const Settings& usable) {
        // Not from within the clock's own call, since its driver goes.
        QMetaObject::invokeMethod(
            &stage,
            [&, usable] {
                watch.reset();
                driver.reset();
                StartScreen::endWithout(stage);
                parts.emplace(clock, stage, usable);
            },
            Qt::QueuedConnection);
    };
    QObject::connect(&stage, &Stage::built, &stage, [&] {
        if (const auto* usable = std::get_if<Settings>(&settings)) {
            parts.emplace(clock, stage, *usable);
        } else {
            driver.emplace(clock);
            StartScreen::startWithout(stage, clock, std::get<QString>(settings));
            watch.emplace(file, clock, [&](const std::variant<Settings, SettingsError>& read) {
                if (const auto* error = std::get_if<SettingsError>(&read))
                    StartScreen::explainWithout(stage, reasonFor(file, *error));
                else
                    startWith(std::get<Settings>(read));
            });
        }
        // The icon is drawn in several sizes, which the start need not wait for.
        clock.after(1s, [] {
            QGuiApplication::setWindowIcon(QIcon(":/qt/qml/BrindleOrv/pictures/icon.svg"));
        });
    });
    return QGuiApplication::exec();
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
// Chromium deletes some of a page's objects with the wrong size, which would end a debug build.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "new_delete_type_mismatch=0";
}
#endif

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName("brindleorv");
    QCoreApplication::setApplicationVersion(version);

    const QString file = settingsFile(argc, argv);
    const auto read = readSettings(file);
    std::variant<QString, Settings> settings;
    if (const auto* error = std::get_if<SettingsError>(&read)) {
        // Said on the terminal too, for whoever started it from one.
        std::fprintf(stderr, "brindleorv: %s\n", qPrintable(error->message));
        settings = reasonFor(file, *error);
    } else {
        settings = std::get<Settings>(read);
    }

    EmbeddedWebView::prepareProcess();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("brindleorv");
    return run(file, settings);
}
