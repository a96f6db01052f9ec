#include "app/appshell.h"
#include "common/version.h"
#include "platform/clock.h"
#include "platform/dialogfilepicker.h"
#include "platform/embeddedwebview.h"
#include "platform/httpsposter.h"
#include "platform/localdatabase.h"
#include "platform/realtimedriver.h"
#include "platform/servertrust.h"
#include "platform/stage.h"

#include <QCommandLineParser>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cstdio>

using namespace orv;

namespace {

/// Answers --help and --version, and reads the settings, all of which needs no display.
std::variant<Settings, SettingsError> readCommandLine(int argc, char* argv[])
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
    return readSettings(parser.value(config));
}

int run(const Settings& settings)
{
    Clock clock(QDate::currentDate());
    Stage stage(clock, AppShell::scene());
    const ServerTrust server(settings.server, settings.caCertificate);
    HttpsPoster poster(server);
    LocalDatabase database(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/'
                           + RememberedLoginStore::fileName);
    EmbeddedWebView webView(stage["webViewresults"], server);
    DialogFilePicker filePicker(stage["filepicker"]);

    const AppShell app({clock, *QRandomGenerator::global(), stage, poster, database, webView,
                        filePicker, QDesktopServices::openUrl},
                       settings);
    const RealTimeDriver driver(clock);
    // The icon is drawn in several sizes, which the first frame need not wait for.
    clock.after(
        1s, [] { QGuiApplication::setWindowIcon(QIcon(":/qt/qml/BrindleOrv/pictures/icon.svg")); });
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

    const auto settings = readCommandLine(argc, argv);
    if (const auto* error = std::get_if<SettingsError>(&settings)) {
        std::fprintf(stderr, "brindleorv: %s\n", qPrintable(error->message));
        return EXIT_FAILURE;
    }

    EmbeddedWebView::prepareProcess();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("brindleorv");
    return run(std::get<Settings>(settings));
}
