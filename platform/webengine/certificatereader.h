#pragma once

#include <QSslCertificate>
#include <QVariant>
#include <QtPlugin>

namespace orv {

/// Reads the certificates out of the browser's certificate error, which QML cannot do.
class CertificateReader
{
public:
    virtual ~CertificateReader() = default;

    [[nodiscard]] virtual QList<QSslCertificate> chainOf(const QVariant& error) const = 0;
};

} // namespace orv

Q_DECLARE_INTERFACE(orv::CertificateReader, "BrindleOrv.CertificateReader/1")
