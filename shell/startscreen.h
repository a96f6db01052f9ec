#pragma once

#include "platform/platform.h"

#include <QCoreApplication>
#include <QUrl>

namespace orv {

class FormReply;

/// What the user sees first: the splash, the footer and its links, the arrival of the sign-in
/// screen, and the server's notice on it.
class StartScreen
{
    Q_DECLARE_TR_FUNCTIONS(StartScreen)

public:
    StartScreen(const Platform& platform, const QUrl& socialUrl);

    void start();

private:
    void onLoginCompleteloginnotice(const FormReply& reply);
    void disclaimerbuttonpress();

    Stage& m_stage;
    Clock& m_clock;
    FormPoster& m_poster;
};

} // namespace orv
