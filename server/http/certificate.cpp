/*
 * Keeps a self-signed certificate and its key on disk for the server's host. An existing pair
 * stays while both files are there and the certificate can be read, is in date and covers the
 * host; otherwise a new key and certificate replace it. OpenSSL objects are held by owning
 * pointers and failed steps throw, so neither file is touched until the new certificate has been
 * signed.
 */
#include "server/http/certificate.h"

#include "server/failure.h"
#include "server/storage/privatefile.h"

#include <QFile>
#include <QRandomGenerator>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace orv::server {
namespace {

template <typename Type, auto Free>
using Owned = std::unique_ptr<Type, decltype([](Type* object) { Free(object); })>;
using Certificate = Owned<X509, X509_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Buffer = Owned<BIO, BIO_free>;

// About ten years; until then, age alone does not get a certificate replaced.
constexpr int lifetimeDays = 3650;

void check(bool succeeded)
{
    if (!succeeded)
        throw Failure("OpenSSL could not make a certificate.");
}

bool isAddress(const QByteArray& host)
{
    return Owned<ASN1_OCTET_STRING, ASN1_OCTET_STRING_free>(a2i_IPADDRESS(host.constData()))
           != nullptr;
}

bool stillServes(const CertificateFiles& files, const QByteArray& host)
{
    if (!QFile::exists(files.certificate) || !QFile::exists(files.privateKey))
        return false;
    const QByteArray pem = readFile(files.certificate);
    // The BIO reads straight from the bytes of `pem` without copying them, so `pem` must outlive
    // it.
    const Buffer buffer(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    const Certificate certificate(PEM_read_bio_X509(buffer.get(), nullptr, nullptr, nullptr));
    // The comparison gives 0 when the date cannot be read, so such a certificate is replaced just
    // like an expired one.
    if (!certificate || X509_cmp_current_time(X509_get0_notAfter(certificate.get())) <= 0)
        return false;
    // Addresses and names are different kinds of entry in a certificate, each with its own check.
    // Both checks can return a negative number on error, hence the comparison with 1.
    return isAddress(host)
               ? X509_check_ip_asc(certificate.get(), host.constData(), 0) == 1
               : X509_check_host(certificate.get(), host.constData(), 0, 0, nullptr) == 1;
}

void addExtension(X509* certificate, int nid, const QByteArray& value)
{
    X509V3_CTX context{};
    // The certificate is its own issuer, so it fills both roles. The "hash" key identifier is
    // worked out from its public key, which must be set before.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, &context, nid, value.constData()));
    check(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
}

Certificate selfSigned(EVP_PKEY* key, const QByteArray& host)
{
    Certificate owner(X509_new());
    X509* certificate = owner.get();
    check(certificate != nullptr);

    const std::basic_string<unsigned char> commonName{'B', 'r', 'i', 'n', 'd',
                                                      'l', 'e', 'O', 'r', 'v'};
    X509_NAME* name = X509_get_subject_name(certificate);
    // The subject must have its common name before it is copied as the issuer, or the two would
    // differ. Starting a day back lets in devices whose clocks are up to a day slow.
    check(X509_set_version(certificate, X509_VERSION_3) == 1
          && ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate),
                                     QRandomGenerator::system()->generate64())
                 == 1
          && X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr) != nullptr
          && X509_time_adj_ex(X509_getm_notAfter(certificate), lifetimeDays, 0, nullptr) != nullptr
          && X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, commonName.c_str(), -1,
                                        -1, 0)
                 == 1
          && X509_set_issuer_name(certificate, name) == 1
          && X509_set_pubkey(certificate, key) == 1);

    QByteArrayList names{"DNS:localhost", "IP:127.0.0.1", "IP:::1"};
    if (const QByteArray own = (isAddress(host) ? "IP:" : "DNS:") + host; !names.contains(own))
        names << own;
    addExtension(certificate, NID_subject_alt_name, names.join(','));
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate, NID_ext_key_usage, "serverAuth");
    addExtension(certificate, NID_subject_key_identifier, "hash");
    // Signing comes last because the signature covers everything set above. It returns the
    // signature's length, not 1.
    check(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owner;
}

template <typename Write>
QByteArray pemOf(Write write)
{
    const Buffer buffer(BIO_new(BIO_s_mem()));
    check(buffer && write(buffer.get()) == 1);
    QByteArray pem(static_cast<qsizetype>(BIO_ctrl_pending(buffer.get())), '\0');
    check(BIO_read(buffer.get(), pem.data(), static_cast<int>(pem.size())) == pem.size());
    return pem;
}

} // namespace

void ensureOwnCertificate(const CertificateFiles& files, const QString& host)
{
    if (stillServes(files, host.toUtf8()))
        return;
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    check(key != nullptr);
    const Certificate certificate = selfSigned(key.get(), host.toUtf8());
    writePrivateFile(files.privateKey, pemOf([&](BIO* to) {
                         return PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0,
                                                         nullptr, nullptr);
                     }));
    // Written after the key: if this fails, the certificate on disk is still absent or the one
    // turned down above, so the next call for the same host makes a new pair.
    writePrivateFile(files.certificate,
                     pemOf([&](BIO* to) { return PEM_write_bio_X509(to, certificate.get()); }));
}

} // namespace orv::server
