#include "tests/server/connection.h"

#include "common/passwordscrambler.h"
#include "common/paths.h"

#include <curl/curl.h>

namespace orv::server {
namespace {

size_t appendTo(const char* data, size_t size, size_t count, void* reply)
{
    const size_t length = size * count;
    static_cast<QByteArray*>(reply)->append(data, static_cast<qsizetype>(length));
    return length;
}

} // namespace

Connection::Connection(const test::LiveServer& server, const char* from)
    : m_server(server)
    , m_curl(curl_easy_init(), curl_easy_cleanup)
{
    if (from)
        curl_easy_setopt(m_curl.get(), CURLOPT_INTERFACE, (QByteArray("host!") + from).constData());
    curl_easy_setopt(m_curl.get(), CURLOPT_CAINFO, server.certificate.constData());
    curl_easy_setopt(m_curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(m_curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl.get(), CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(m_curl.get(), CURLOPT_WRITEFUNCTION, &appendTo);
}

QByteArray Connection::post(const QByteArray& path, const QByteArray& body)
{
    curl_easy_setopt(m_curl.get(), CURLOPT_POSTFIELDS, body.constData());
    return perform(path);
}

QByteArray Connection::get(const QByteArray& path, const FormFields& query)
{
    curl_easy_setopt(m_curl.get(), CURLOPT_HTTPGET, 1L);
    return perform(path + '?' + encodeForm(query));
}

QByteArray Connection::perform(const QByteArray& target)
{
    QByteArray reply;
    curl_easy_setopt(m_curl.get(), CURLOPT_URL, (m_server.url + target).constData());
    curl_easy_setopt(m_curl.get(), CURLOPT_WRITEDATA, &reply);
    return curl_easy_perform(m_curl.get()) == CURLE_OK ? reply : QByteArray();
}

Connection::Times Connection::lastTimes() const
{
    const auto milliseconds = [&](CURLINFO info) {
        curl_off_t microseconds = 0;
        curl_easy_getinfo(m_curl.get(), info, &microseconds);
        return static_cast<double>(microseconds) / 1000;
    };
    long connections = 0;
    curl_easy_getinfo(m_curl.get(), CURLINFO_NUM_CONNECTS, &connections);
    return {.reused = connections == 0,
            .connected = milliseconds(CURLINFO_CONNECT_TIME_T),
            .secured = milliseconds(CURLINFO_APPCONNECT_TIME_T),
            .answered = milliseconds(CURLINFO_STARTTRANSFER_TIME_T)};
}

LooseValue Connection::signIn(const QString& school, const QString& userid, const QString& password)
{
    const QString scrambled =
        PasswordScrambler::withKey(m_server.scramblerKey).value().scramble(password);
    const FormFields fields{{"schoolname", school}, {"userid", userid}, {"passwordid", scrambled}};
    return LooseValue::parse(FormReply(post(path::signIn, encodeForm(fields))).var1ToEnd());
}

FormFields as(const LooseValue& signIn, const FormFields& fields)
{
    return FormFields{{"userid", signIn["idvalue"].text()},
                      {"schoolid", signIn["sessionid"].text()}}
           + fields;
}

} // namespace orv::server
