#include "server/cli/commands.h"

#include "server/failure.h"
#include "server/http/httpsserver.h"
#include "server/render/pdf.h"
#include "server/routing/router.h"
#include "server/services.h"
#include "server/storage/privatefile.h"
#include "server/storage/servinglock.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include <csignal>

namespace orv::server::commands {
namespace {

constexpr int highestPort = 65535;

/// Must come before any thread is started, so that the signals reach `sigwait` alone.
sigset_t holdStopSignals()
{
    sigset_t stops{};
    sigemptyset(&stops);
    for (const int stop : {SIGTERM, SIGINT}) {
        // A shell starts a background job with SIGINT ignored, which would hide it from sigwait.
        std::signal(stop, SIG_DFL);
        sigaddset(&stops, stop);
    }
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    return stops;
}

/// The address at which the app finds the server, as yet without the port. Listening on every
/// address is for other devices, which cannot reach this machine as "localhost", and the name that
/// they can reach it by is the school's network's to say, not this machine's.
QUrl publicAddress(const Options& options)
{
    QString host = options.text(options.has("host") ? "host" : "address");
    if (host == "0.0.0.0" || host == "::")
        throw Failure(QString("--address %1 lets other devices in: give --host, the name or "
                              "address by which they find this machine.")
                          .arg(host));
    QUrl url("https:");
    url.setHost(host);
    if (!url.isValid() || url.host().isEmpty())
        throw Failure(QString("'%1' is no host name or address.").arg(host));
    return url;
}

CertificateFiles certificateFor(const Options& options, const DataFolder& folder, const QUrl& url)
{
    if (options.has("certificate")) {
        return {QFileInfo(options.text("certificate")).absoluteFilePath(),
                QFileInfo(options.text("private-key")).absoluteFilePath()};
    }
    CertificateFiles own{folder.file("certificate.pem"), folder.file("certificate.key")};
    ensureOwnCertificate(own, url.host(QUrl::FullyEncoded));
    // Every device is given a copy; the key stays with the owner.
    shareFile(own.certificate);
    return own;
}

/// QSettings replaces the file in one step, and keeps any other keys that it has been given. The
/// certificate is named without a folder: the app looks for it beside its settings, so that a
/// device needs only copies of the two. They hold nothing that a device may not see.
void writeAppSettings(const DataFolder& folder, const QUrl& url, const QString& certificate)
{
    QSettings settings(folder.file("app.ini"), QSettings::IniFormat);
    settings.setValue("server", url.toString());
    settings.setValue("scrambler_key", folder.scramblerKey());
    settings.setValue("ca_certificate", QFileInfo(certificate).fileName());
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Failure(QString("Cannot write %1.").arg(settings.fileName()));
    shareFile(settings.fileName());
}

} // namespace

void serve(const Options& options)
{
    const int port = options.number("port", 0, highestPort);
    QUrl url = publicAddress(options);
    if (options.has("certificate") != options.has("private-key"))
        throw Failure("--certificate and --private-key go together.");
    const sigset_t stops = holdStopSignals();
    const PdfFonts fonts;

    const QString folder = existingDataFolder(options);
    const ServingLock lock(folder);
    Services services(folder, {.smtpUrl = options.text("smtp"),
                               .from = options.text("mail-from"),
                               .user = options.text("smtp-user"),
                               .password = qEnvironmentVariable("BRINDLEORV_SMTP_PASSWORD")});
    const CertificateFiles certificate = certificateFor(options, services.folder, url);
    const HttpsServer server(options.text("address"), port, certificate,
                             [&](const HttpRequest& request) {
                                 return respond(services, request, QDateTime::currentDateTime());
                             });
    url.setPort(server.port());
    writeAppSettings(services.folder, url, certificate.certificate);
    lock.note(url.toString());
    say("Listening at " + url.toString());

    int received = 0;
    sigwait(&stops, &received);
}

} // namespace orv::server::commands
