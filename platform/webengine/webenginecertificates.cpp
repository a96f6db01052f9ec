/*
 * A Qt plugin that takes the certificate chain out of a web engine error held in a QVariant.
 */
#include "platform/webengine/certificatereader.h"

#include <QWebEngineCertificateError>

namespace orv {

class WebEngineCertificates : public QObject, public CertificateReader
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "BrindleOrv.CertificateReader/1")
    Q_INTERFACES(orv::CertificateReader)

public:
    [[nodiscard]] QList<QSslCertificate> chainOf(const QVariant& error) const override
    {
        // constData() is untyped, so the cast below needs this exact match. Other values give an
        // empty chain, for which ServerTrust::vouchesFor() answers false.
        if (error.metaType() != QMetaType::fromType<QWebEngineCertificateError>())
            return {};
        // The type has no default constructor, which QVariant::value() needs.
        const auto* held = static_cast<const QWebEngineCertificateError*>(error.constData());
        return held->certificateChain();
    }
};

} // namespace orv

#include "webenginecertificates.moc"
