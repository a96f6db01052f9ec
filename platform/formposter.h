#pragma once

#include "common/form.h"

#include <functional>
#include <variant>

namespace orv {

/// Why a request has no reply.
enum class PostFailure {
    Unreachable, ///< no connection could be made to the server's address
    Untrusted,   ///< the server showed a certificate that this device does not trust
    Other,       ///< any other, such as a status but success or a connection that broke
};

/// A reply, or why there is none.
using PostOutcome = std::variant<FormReply, PostFailure>;

/// Sends form posts to one server.
class FormPoster
{
public:
    using Completion = std::function<void(const PostOutcome&)>;

    virtual ~FormPoster() = default;

    /// Completes later, never from within the call. There is no time-out and no retry.
    virtual void post(const FormRequest& request, Completion completion) = 0;

    /// Drops the cookies, and takes none from the replies that are still to come.
    virtual void forgetCookies() = 0;
};

} // namespace orv
