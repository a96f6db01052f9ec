#pragma once

#include "common/passwordscrambler.h"

#include <QUrl>

#include <variant>

namespace orv {

/// What differs from one school's installation to the next.
struct Settings
{
    QUrl server;
    PasswordScrambler scrambler;
    QByteArray caCertificate; ///< PEM text, or empty
    QUrl socialUrl;
    QUrl registerUrl;
};

/// One line that names the setting at fault.
struct SettingsError
{
    QString message;
    /// The file is right, but the certificate that it names is not beside it.
    bool certificateMissing = false;
    /// The file, or the certificate that it names, is there, but this user may not read it.
    bool unreadable = false;
};

[[nodiscard]] std::variant<Settings, SettingsError> readSettings(const QString& iniFile);

} // namespace orv
