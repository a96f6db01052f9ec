/*
 * Turns the settings file into a Settings, or into one error that says why it cannot be used.
 * readSettings checks the file, the server, the key and the certificate in turn and returns at the
 * first fault, so a user hears of one at a time. The flags in the error let the caller choose its
 * advice.
 */
#include "app/settings.h"

#include "platform/servertrust.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace orv {
namespace {

bool isHttpsOrigin(const QUrl& url)
{
    // The limit on the path lets a bare trailing slash through: "" and "/" pass, but "/app" does
    // not.
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty()
           && url.path().size() <= 1 && !url.hasQuery() && url.userInfo().isEmpty();
}

} // namespace

std::variant<Settings, SettingsError> readSettings(const QString& iniFile)
{
    // QSettings would take a file that it cannot read for an empty one.
    if (QFile file(iniFile); file.exists() && !file.open(QIODevice::ReadOnly)) {
        // A file that does not exist gets past this check and fails at the server setting instead,
        // because an absent key reads as empty.
        return SettingsError{.message = QString("The settings file %1 cannot be read: %2.")
                                            .arg(iniFile, file.errorString()),
                             .unreadable = true};
    }
    const QSettings ini(iniFile, QSettings::IniFormat);
    // QSettings reads a value with commas in it as a list.
    const auto value = [&ini](const char* key) { return ini.value(key).toStringList().join(u','); };
    // Sets the message alone, for faults in a value; the faults in reaching a file set a flag as
    // well.
    const auto error = [&iniFile](const char* key, const char* fault) {
        return SettingsError{QString("The setting \"%1\" in %2 %3.").arg(key, iniFile, fault)};
    };

    if (value("server").isEmpty())
        return error("server", "is missing: give the app server as https://host:port");
    const QUrl server(value("server"), QUrl::StrictMode);
    if (!isHttpsOrigin(server))
        return error("server", "must have the form https://host:port");

    const auto scrambler = PasswordScrambler::withKey(value("scrambler_key"));
    if (!scrambler)
        return error("scrambler_key", "must be the app server's key of 56 digits");

    QByteArray caCertificate;
    // Naming no certificate is no error and leaves caCertificate empty, but one that is named must
    // exist, open and hold a certificate.
    if (const QString name = value("ca_certificate"); !name.isEmpty()) {
        // filePath looks for a relative name in the settings file's own folder, whatever the
        // working directory is, and leaves an absolute path as it is.
        QFile file(QFileInfo(iniFile).dir().filePath(name));
        if (!file.exists()) {
            return SettingsError{.message =
                                     QString("The certificate %1, which the setting "
                                             "\"ca_certificate\" in %2 names, is not there.")
                                         .arg(QDir::toNativeSeparators(file.fileName()), iniFile),
                                 .certificateMissing = true};
        }
        if (!file.open(QIODevice::ReadOnly)) {
            return SettingsError{
                .message = QString("The certificate %1, which the setting \"ca_certificate\" in %2 "
                                   "names, cannot be read: %3.")
                               .arg(QDir::toNativeSeparators(file.fileName()), iniFile,
                                    file.errorString()),
                .unreadable = true};
        }
        caCertificate = file.readAll();
        if (!ServerTrust::holdsCertificate(caCertificate))
            return error("ca_certificate", "must name a readable PEM certificate file");
    }

    // The two links may be absent, which gives an empty QUrl. The scrambler can be dereferenced
    // because it was tested above.
    return Settings{server, *scrambler, caCertificate, QUrl(value("social_url")),
                    QUrl(value("register_url"))};
}

} // namespace orv
