#pragma once

#include "common/epoch.h"
#include "common/form.h"
#include "platform/timing.h"

namespace orv {

class FormPoster;
class Overlays;

/// How the features talk to the app server. A request belongs to the sign-in under which it was
/// sent: once that has ended, neither of its handlers runs.
class AppServer
{
public:
    using ReplyHandler = std::function<void(const FormReply&)>;

    AppServer(FormPoster& poster, Overlays& overlays);

    /// A failure goes to the generic connection-error routine.
    void post(const FormRequest& request, ReplyHandler onReply);
    void post(const FormRequest& request, ReplyHandler onReply, Action onFailure);

    void beginSignIn();
    void endSignIn();

private:
    FormPoster& m_poster;
    Overlays& m_overlays;
    Epoch m_signIn;
};

} // namespace orv
