#include "tests/server/loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace orv::server {
namespace {

sockaddr_in loopback(const char* address, quint16 port)
{
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(port);
    inet_pton(AF_INET, address, &socketAddress.sin_addr);
    return socketAddress;
}

} // namespace

int openFromLoopback(const char* from, quint16 port)
{
    const sockaddr_in source = loopback(from, 0);
    const sockaddr_in target = loopback("127.0.0.1", port);
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    // Thousands of connections from one address would run out of ports chosen at bind().
    const int yes = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0
        || (connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0
            && errno != EINPROGRESS)) {
        close(socket);
        return -1;
    }
    return socket;
}

std::vector<QByteArray> loopbackAddresses(const QByteArray& prefix, int count)
{
    std::vector<QByteArray> addresses;
    addresses.reserve(count);
    for (int i = 1; i <= count; ++i)
        addresses.push_back(prefix + QByteArray::number(i));
    return addresses;
}

} // namespace orv::server
