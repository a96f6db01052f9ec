#pragma once

#include "common/epoch.h"
#include "common/form.h"
#include "platform/formposter.h"
#include "platform/timing.h"

namespace orv {

class Overlays;

/// How the features talk to the app server. A request belongs to the sign-in under which it was
/// sent: once that has ended, neither of its handlers runs.
class AppServer
{
public:
    using ReplyHandler = std::function<void(const FormReply&)>;
    using FailureHandler = std::function<void(PostFailure)>;

    AppServer(FormPoster& poster, Overlays& overlays);

    /// A failure goes to the generic connection-error routine.
    void post(const FormRequest& request, ReplyHandler onReply);
    void post(const FormRequest& request, ReplyHandler onReply, Action onFailure);
    /// For a caller that tells the user why the server gave no reply.
    void postTellingWhy(const FormRequest& request, ReplyHandler onReply, FailureHandler onFailure);

    void beginSignIn();
    void endSignIn();

private:
    FormPoster& m_poster;
    Overlays& m_overlays;
    Epoch m_signIn;
};

} // namespace orv
