/*
 * Sends forms through the poster and hands each outcome to a reply or a failure handler. Both
 * post() forms end in postTellingWhy(), where the epoch guards the joined handlers. Beginning or
 * ending a sign-in advances that epoch.
 */
#include "shell/appserver.h"

#include "platform/formposter.h"
#include "shell/overlays.h"

namespace orv {

AppServer::AppServer(FormPoster& poster, Overlays& overlays)
    : m_poster(poster)
    , m_overlays(overlays)
{}

void AppServer::post(const FormRequest& request, ReplyHandler onReply)
{
    post(request, std::move(onReply), [this] { m_overlays.onFinishloadererror(); });
}

void AppServer::post(const FormRequest& request, ReplyHandler onReply, Action onFailure)
{
    postTellingWhy(request, std::move(onReply),
                   [onFailure = std::move(onFailure)](PostFailure) { onFailure(); });
}

void AppServer::postTellingWhy(const FormRequest& request, ReplyHandler onReply,
                               FailureHandler onFailure)
{
    auto completion = [onReply = std::move(onReply),
                       onFailure = std::move(onFailure)](const PostOutcome& outcome) {
        if (const auto* reply = std::get_if<FormReply>(&outcome))
            onReply(*reply);
        else
            onFailure(std::get<PostFailure>(outcome));
    };
    // One guard covers both handlers, so a late failure is dropped just as a late reply is.
    m_poster.post(request, m_signIn.guard(std::move(completion)));
}

void AppServer::beginSignIn()
{
    m_signIn.advance();
}

void AppServer::endSignIn()
{
    m_signIn.advance();
    // Cookies outlive the epoch, so they are dropped separately.
    m_poster.forgetCookies();
}

} // namespace orv
