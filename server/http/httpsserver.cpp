#include "server/http/httpsserver.h"

#include "server/failure.h"
#include "server/http/doorkeeper.h"
#include "server/http/framing.h"
#include "server/http/handshakelog.h"
#include "server/http/tlsstream.h"
#include "server/log.h"

#include <QThreadPool>
#include <QtEndian>

#include <httplib.h>
#include <sys/resource.h>

#include <thread>

namespace orv::server {
namespace {

// httplib gives each open connection a thread, so there must be enough for a year group working at
// once, and an idle connection must soon give its thread back.
constexpr int mostConnections = 512;
constexpr auto keepAlive = std::chrono::seconds(2);
constexpr size_t requestsPerConnection = 1000;

// A device holds a few connections for the app and a few for its pages, so one address that is
// served on more than this is one device too many, or one that misbehaves.
constexpr int servedPerAddress = 32;
// Connections are served on threads of their own, less those kept free to let new ones in: a new
// connection is let in, or made to wait, on a thread of the pool.
constexpr int servedInAll = mostConnections - servedPerAddress;
// A refused sign-in waits before it is answered. Meanwhile it stands aside, on a thread of its own
// beyond those of the served, so that a crowd of guesses holds no place that a device needs; as
// many as one address, or all, may be served on.
constexpr int asidePerAddress = servedPerAddress;
constexpr int asideInAll = servedInAll;
// A served connection has so long for its handshake, and each request so long from its first byte
// to its last: enough for a megabyte over a slow wireless network. A request that comes slower
// than any network, once it has had a couple of seconds, is cut sooner.
constexpr auto longestHandshake = std::chrono::seconds(5);
constexpr RequestTime requestTime{
    .grace = std::chrono::seconds(2), .leastRate = 1024, .longest = std::chrono::seconds(15)};
// A connection waits its turn for as long as one that is served could take over its handshake and
// a request, so that it is not cut before a place could have come free.
constexpr auto longestWait = longestHandshake + requestTime.longest;

/// OpenSSL's reason when the client's alert said that it does not trust the certificate: what a
/// browser, or the app's page view before the app has checked the certificate, ends with.
bool isUntrusted(const std::string& reason)
{
    return reason.find("certificate unknown") != std::string::npos;
}

/// The app's own requests hang up so when its copy of the certificate is not this server's.
bool isHangUp(const std::string& reason)
{
    return reason.find("unexpected eof") != std::string::npos;
}
// Files that the server keeps open beside its connections, with room to spare.
constexpr rlim_t filesBesideWaiting = 2 * mostConnections + asideInAll + 512;

// Only the app connects, and it speaks TLS 1.2 or 1.3 with an AEAD cipher, as every suite of
// TLS 1.3 is.
constexpr char aeadSuites[] = "ECDHE+AESGCM:ECDHE+CHACHA20";

// httplib matches paths with std::regex, whose stack grows with the text that it matches.
constexpr size_t longestPath = 200;
// Enough for a body that is somewhat too large to be read to its end, and refused in words.
constexpr qsizetype largestRequest = 4 * HttpsServer::largestBody;

/// What this thread's connection has sent since it was last answered.
thread_local qsizetype bytesReceived = 0;
/// Set when this thread's connection has sent what cannot be read on from, once it is answered.
thread_local bool closeAfterAnswer = false;
/// The connection that this thread serves.
thread_local const Doorkeeper::Turn* servedTurn = nullptr;

/// httplib keeps a request line, headers and chunk sizes of any length in memory, so the TLS
/// records beneath it are counted, and a connection that sends too much is cut off.
void meterRecords(int writing, int, int type, const void* data, size_t size, SSL* ssl, void*)
{
    if (writing != 0 || type != SSL3_RT_HEADER || size != SSL3_RT_HEADER_LENGTH)
        return;
    constexpr int lengthOffset = 3;
    bytesReceived += qFromBigEndian<quint16>(static_cast<const char*>(data) + lengthOffset);
    if (bytesReceived > largestRequest)
        shutdown(SSL_get_fd(ssl), SHUT_RDWR);
}

/// Unlike httplib's own pool, this starts a thread only when one is needed.
class Workers final : public httplib::TaskQueue
{
public:
    Workers() { m_pool.setMaxThreadCount(mostConnections + asideInAll); }
    void enqueue(std::function<void()> job) override { m_pool.start(std::move(job)); }
    void shutdown() override { m_pool.waitForDone(); }

private:
    QThreadPool m_pool;
};

/// The most open files that the system allows this process, which are then its own limit.
rlim_t mostOpenFiles()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return 0;
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    return files.rlim_cur;
}

/// httplib's server with a door: a connection waits its address's turn, and then has a time
/// limit for its handshake and for each request.
class GuardedServer final : public httplib::SSLServer
{
public:
    explicit GuardedServer(const CertificateFiles& files)
        : httplib::SSLServer(files.certificate.toUtf8().constData(),
                             files.privateKey.toUtf8().constData())
        , m_door({.servedPerAddress = servedPerAddress,
                  .servedInAll = servedInAll,
                  .waiting = std::max(mostOpenFiles(), filesBesideWaiting) - filesBesideWaiting,
                  .longestWait = longestWait,
                  .asidePerAddress = asidePerAddress,
                  .asideInAll = asideInAll})
    {
        new_task_queue = [this] {
            auto workers = std::make_unique<Workers>();
            m_workers = workers.get();
            return workers.release();
        };
    }

    /// Holds this thread's answer back until `when`. Meanwhile its connection stands aside if it
    /// may, and another is served in its place. False if the connection is to end after it.
    bool answerAt(std::chrono::steady_clock::time_point when)
    {
        if (!servedTurn) {
            std::this_thread::sleep_until(when);
            return true;
        }
        if (std::optional<Doorkeeper::Turn> next = m_door.standAside(*servedTurn).next)
            m_workers->enqueue([this, next = std::move(*next)] { serveFrom(next); });
        std::this_thread::sleep_until(when);
        return m_door.comeBack(*servedTurn);
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        if (std::optional<Doorkeeper::Turn> turn = m_door.enter(socket, peerAddress(socket)))
            serveFrom(*turn);
        return true;
    }

    /// Serves `first`, and then each waiting connection that the doorkeeper gives in its place.
    void serveFrom(const Doorkeeper::Turn& first)
    {
        for (std::optional<Doorkeeper::Turn> turn = first; turn; turn = m_door.leave(*turn)) {
            servedTurn = &*turn;
            serve(*turn);
            servedTurn = nullptr;
        }
    }

    [[nodiscard]] bool stopping() const { return svr_sock_ == INVALID_SOCKET; }

    void serve(const Doorkeeper::Turn& turn)
    {
        bytesReceived = 0;
        closeAfterAnswer = false;
        // A served connection ends before its time only when the server stops, or when another
        // address needs the room.
        TlsStream stream(
            turn.socket, ssl_context(), requestTime,
            [this, &turn] { return stopping() || turn.hold->yield.load(); }, turn.hold->received);
        if (!handshake(stream, turn.address))
            return;
        SSL* ssl = stream.ssl();
        bool ended = false;
        bool well = true;
        for (size_t left = requestsPerConnection; left > 0 && !ended && well && !closeAfterAnswer;
             --left) {
            if (!stream.awaitRequest(keepAlive))
                break;
            well = process_request(stream, left == 1, ended,
                                   [ssl](httplib::Request& request) { request.ssl = ssl; });
        }
        if (well)
            stream.close();
    }

    /// A device that keeps failing its handshake, such as one whose copy of the certificate is not
    /// this server's, is logged once a minute. The app's page view, which fails its first handshake
    /// and then succeeds, is not.
    bool handshake(TlsStream& stream, const std::string& address)
    {
        const TlsStream::Handshake result =
            stream.handshake(TlsStream::Clock::now() + longestHandshake);
        const HandshakeLog::Clock::time_point now = HandshakeLog::Clock::now();
        for (const std::string& each : m_failedHandshakes.unretried(now)) {
            if (m_failedHandshakes.admits(each, now))
                qCInfo(serverLog,
                       "TLS handshake failed at %s: its client did not trust this server's "
                       "certificate (certificate unknown), and has not connected since. A "
                       "browser fails so, and so does the app's page view on a device whose copy "
                       "of the certificate is not this server's; more from that address go "
                       "unlogged for a minute.",
                       each.c_str());
        }
        if (result == TlsStream::Handshake::Done)
            m_failedHandshakes.succeeded(address, now);
        if (result != TlsStream::Handshake::Failed)
            return result == TlsStream::Handshake::Done;
        if (isUntrusted(stream.failure()))
            m_failedHandshakes.untrusted(address, now);
        else if (m_failedHandshakes.admits(address, now))
            qCInfo(
                serverLog,
                "TLS handshake failed at %s: %s.%s More from that address go unlogged for a minute.",
                address.c_str(), stream.failure().c_str(),
                isHangUp(stream.failure())
                    ? " The app fails so when its copy of the certificate is not this server's."
                    : "");
        return false;
    }

    Doorkeeper m_door;
    HandshakeLog m_failedHandshakes;
    Workers* m_workers = nullptr; ///< httplib's, while it listens
};

HttpRequest translate(const httplib::Request& request, HttpRequest::Method method,
                      QByteArray fields)
{
    return {.method = method,
            .path = QByteArray::fromStdString(request.path),
            .fields = std::move(fields),
            .accept = QByteArray::fromStdString(request.get_header_value("Accept")),
            .cookies = QByteArray::fromStdString(request.get_header_value("Cookie")),
            .peer = QByteArray::fromStdString(request.remote_addr)};
}

QByteArray queryOf(const httplib::Request& request)
{
    const size_t mark = request.target.find('?');
    return mark == std::string::npos ? QByteArray()
                                     : QByteArray::fromStdString(request.target.substr(mark + 1));
}

/// Empty when the body is too large or broke off: half a form must not pass for a whole one.
QByteArray bodyOf(const httplib::Request& request, const httplib::ContentReader& read)
{
    QByteArray body;
    const bool whole =
        !request.is_multipart_form_data() && read([&](const char* data, size_t size) {
            body.append(data, static_cast<qsizetype>(size));
            return body.size() <= HttpsServer::largestBody;
        });
    return whole ? body : QByteArray();
}

bool isFramedClearly(const httplib::Request& request)
{
    const auto values = [&](const char* name) {
        std::vector<std::string> found;
        for (auto [header, end] = request.headers.equal_range(name); header != end; ++header)
            found.push_back(header->second);
        return found;
    };
    return isFramedClearly(Framing{.post = request.method == "POST",
                                   .lengths = values("Content-Length"),
                                   .codings = values("Transfer-Encoding")});
}

void send(const HttpResponse& answer, const httplib::Request& request, httplib::Response& response)
{
    // httplib cuts and compresses a reply by the request's headers, and offers no switch. Replies
    // are made afresh each time, so a range of one means nothing, and compressing secrets beside
    // text that the caller chose would leak them.
    auto& wishes = const_cast<httplib::Request&>(request);
    wishes.ranges.clear();
    wishes.headers.erase("Accept-Encoding");

    response.status = static_cast<int>(answer.status);
    response.set_content(answer.body.toStdString(), answer.contentType.toStdString());
    for (const auto& [name, value] : answer.headers)
        response.set_header(name.toStdString(), value.toStdString());
}

/// Sends a handler's answer, no sooner than it may go.
void answer(GuardedServer& server, const HttpResponse& answer, const httplib::Request& request,
            httplib::Response& response)
{
    send(answer, request, response);
    if (answer.notBefore && !server.answerAt(*answer.notBefore)) {
        closeAfterAnswer = true;
        response.set_header("Connection", "close");
    }
}

} // namespace

HttpsServer::HttpsServer(const QString& address, int port, const CertificateFiles& files,
                         Handler handler)
    : m_handler(std::move(handler))
    , m_server(std::make_unique<GuardedServer>(files))
    , m_port(port)
{
    if (!m_server->is_valid() || SSL_CTX_check_private_key(m_server->ssl_context()) != 1) {
        throw Failure(QString("%1 and %2 are not a PEM certificate and its key.")
                          .arg(files.certificate, files.privateKey));
    }
    SSL_CTX_set_min_proto_version(m_server->ssl_context(), TLS1_2_VERSION);
    SSL_CTX_set_cipher_list(m_server->ssl_context(), aeadSuites);
    SSL_CTX_set_msg_callback(m_server->ssl_context(), meterRecords);
    m_server->set_payload_max_length(largestBody).set_tcp_nodelay(true);
    addHandlers();
    bind(address);
    m_listening = std::async(std::launch::async, [this] { return m_server->listen_after_bind(); });
}

HttpsServer::~HttpsServer()
{
    // httplib ignores a stop that comes before its loop has begun.
    while (!m_server->is_running()
           && m_listening.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
    m_server->stop();
    m_listening.wait();
}

void HttpsServer::addHandlers()
{
    // httplib would unpack the whole body of a request that neither handler below takes.
    m_server->set_pre_routing_handler([](const httplib::Request& request,
                                         httplib::Response& response) {
        if (!isFramedClearly(request)) {
            // Where this body ends is unknown, and so is where the next request begins.
            closeAfterAnswer = true;
            send({HttpStatus::BadRequest, "text/plain", "Bad request", {{"Connection", "close"}}},
                 request, response);
            return httplib::Server::HandlerResponse::Handled;
        }
        if ((request.method == "GET" || request.method == "POST")
            && request.path.size() <= longestPath)
            return httplib::Server::HandlerResponse::Unhandled;
        send({HttpStatus::NotFound, "text/plain", "Not found"}, request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    m_server->set_post_routing_handler(
        [](const httplib::Request&, httplib::Response&) { bytesReceived = 0; });

    const std::string anyPath = R"([\s\S]*)";
    auto& server = static_cast<GuardedServer&>(*m_server);
    m_server->Get(anyPath, [this, &server](const httplib::Request& request,
                                           httplib::Response& response) {
        answer(server, m_handler(translate(request, HttpRequest::Method::Get, queryOf(request))),
               request, response);
    });
    // Only a handler that reads the body itself may take a form of more than 8 KB.
    m_server->Post(anyPath, [this, &server](const httplib::Request& request,
                                            httplib::Response& response,
                                            const httplib::ContentReader& read) {
        answer(server,
               m_handler(translate(request, HttpRequest::Method::Post, bodyOf(request, read))),
               request, response);
    });
}

void HttpsServer::bind(const QString& address)
{
    // httplib's default, SO_REUSEPORT, would let two servers share a port without a word.
    m_server->set_socket_options([this](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        m_socket = socket;
    });

    const int wanted = m_port;
    if (wanted == 0)
        m_port = m_server->bind_to_any_port(address.toStdString());
    else if (!m_server->bind_to_port(address.toStdString(), wanted))
        m_port = -1;
    // Listening again widens httplib's backlog of five, which one class signing in would overflow.
    if (m_port < 0 || listen(m_socket, SOMAXCONN) != 0) {
        throw Failure(
            QString("Cannot listen on %1 port %2: the port is in use, or the address is not "
                    "this machine's.")
                .arg(address)
                .arg(wanted));
    }
}

} // namespace orv::server
