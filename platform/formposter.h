#pragma once

#include "common/form.h"

#include <functional>
#include <optional>

namespace orv {

/// Sends form posts to one server.
class FormPoster
{
public:
    /// Is given nothing if the request failed.
    using Completion = std::function<void(const std::optional<FormReply>&)>;

    virtual ~FormPoster() = default;

    /// Completes later, never from within the call. There is no time-out and no retry.
    virtual void post(const FormRequest& request, Completion completion) = 0;

    /// Drops the cookies, and takes none from the replies that are still to come.
    virtual void forgetCookies() = 0;
};

} // namespace orv
