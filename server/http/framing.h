#pragma once

#include <string>
#include <vector>

namespace orv::server {

/// What a request's headers say of where its body ends.
struct Framing
{
    bool post = false;
    /// The `Content-Length` headers, in the order they came.
    std::vector<std::string> lengths;
    /// The `Transfer-Encoding` headers, in the order they came.
    std::vector<std::string> codings;
};

/// Whether the body's end is beyond doubt: a post says its length once, or the same run of digits
/// each time, as a list too ("5, 5"), or is sent in chunks, said once as `chunked` alone, and
/// gives no length. Two readers of a request that disagreed on where its body ends would take the
/// rest of it for a request of its own, so anything else is refused, and the connection closed
/// after the answer: a body in another coding, or in chunks of chunks, could not be read here
/// either. A header with no value at all never reaches this, so a post must give its length to be
/// read.
[[nodiscard]] bool isFramedClearly(const Framing& framing);

} // namespace orv::server
