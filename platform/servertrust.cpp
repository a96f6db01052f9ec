/*
 * Checks a certificate chain against one server's own authority, and only for addresses on that
 * server. vouchesFor() turns Qt's certificates into PEM, reads them and the stored authority into
 * OpenSSL stacks, and has OpenSSL verify the first certificate with the others as possible links.
 */
#include "platform/servertrust.h"

#include <QSslCertificate>

#include <openssl/pem.h>
#include <openssl/x509_vfy.h>

#include <memory>

// Qt can verify a chain only against the authorities that the whole process trusts, so this one
// check goes to OpenSSL directly.

namespace orv {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<STACK_OF(X509)> readCertificates(const QByteArray& pem)
{
    // The stack owns its certificates and frees them with itself. Pointers taken from it, and the
    // stacks lent to the check below, are valid only while it lives.
    Owned<STACK_OF(X509)> certificates(
        sk_X509_new_null(), [](STACK_OF(X509) * all) { sk_X509_pop_free(all, X509_free); });
    const Owned<BIO> text(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())),
                          BIO_free_all);
    // Reading ends at the first failure, which includes the end of the text, so text without a
    // certificate gives an empty stack.
    while (X509* certificate = PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr))
        sk_X509_push(certificates.get(), certificate);
    return certificates;
}

bool isSameOrigin(const QUrl& one, const QUrl& other)
{
    constexpr int httpsPort = 443;
    // A missing port counts as 443, so an address that leaves it out matches one that spells it
    // out.
    return one.scheme() == other.scheme() && one.host() == other.host()
           && one.port(httpsPort) == other.port(httpsPort);
}

} // namespace

ServerTrust::ServerTrust(QUrl server, QByteArray authority)
    : m_server(std::move(server))
    , m_authority(std::move(authority))
{}

bool ServerTrust::holdsCertificate(const QByteArray& pem)
{
    return sk_X509_num(readCertificates(pem).get()) > 0;
}

QUrl ServerTrust::address(const QString& path) const
{
    QUrl address = m_server;
    address.setPath(path);
    return address;
}

bool ServerTrust::vouchesFor(const QUrl& address, const QList<QSslCertificate>& chain) const
{
    if (m_authority.isEmpty() || chain.isEmpty() || !isSameOrigin(address, m_server))
        return false;

    QByteArray presentedPem;
    for (const QSslCertificate& certificate : chain)
        presentedPem += certificate.toPem();
    const auto presented = readCertificates(presentedPem);
    const auto trusted = readCertificates(m_authority);

    const Owned<X509_STORE_CTX> check(X509_STORE_CTX_new(), X509_STORE_CTX_free);
    // The server's own certificate has to come first in the chain. An empty stack gives null here,
    // which the next test turns into a refusal.
    X509* leaf = sk_X509_value(presented.get(), 0);
    if (!leaf || X509_STORE_CTX_init(check.get(), nullptr, leaf, presented.get()) != 1)
        return false;
    // Issuers are looked up in this stack, as the context was set up with no store. This has to
    // follow the init call, which resets the context.
    X509_STORE_CTX_set0_trusted_stack(check.get(), trusted.get());
    X509_STORE_CTX_set_default(check.get(), "ssl_server");

    X509_VERIFY_PARAM* rules = X509_STORE_CTX_get0_param(check.get());
    // The file may hold the server's own certificate instead of a root.
    X509_VERIFY_PARAM_set_flags(rules, X509_V_FLAG_PARTIAL_CHAIN);
    const QByteArray host = m_server.host(QUrl::FullyEncoded).toLatin1();
    // The first call accepts only a numeric IP address, so a host name falls through to the
    // second. If neither takes the host, the chain is refused rather than verified without a host
    // check.
    const bool hostSet = X509_VERIFY_PARAM_set1_ip_asc(rules, host.constData()) == 1
                         || X509_VERIFY_PARAM_set1_host(rules, host.constData(), 0) == 1;

    return hostSet && X509_verify_cert(check.get()) == 1;
}

} // namespace orv
