#pragma once

#include <QString>

namespace orv::server {

struct CertificateFiles
{
    QString certificate;
    QString privateKey;
};

/// Writes a new self-signed certificate for this machine's loopback names and for `host`, unless
/// the one that is there already names `host` and is still in date.
void ensureOwnCertificate(const CertificateFiles& files, const QString& host);

} // namespace orv::server
