#pragma once

#include <QByteArray>

#include <vector>

namespace orv::server {

/// A socket that never blocks, connecting from the loopback address `from` to a loopback port, or
/// -1 when it could not be opened.
[[nodiscard]] int openFromLoopback(const char* from, quint16 port);

/// `count` loopback addresses from `prefix` followed by 1, and then 2, and so on.
[[nodiscard]] std::vector<QByteArray> loopbackAddresses(const QByteArray& prefix, int count);

} // namespace orv::server
