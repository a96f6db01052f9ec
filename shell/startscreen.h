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

    /// The start screen of an app that knows no server: the reason takes the sign-in's place, and
    /// nothing is offered that needs the server.
    static void startWithout(Stage& stage, const Clock& clock, const QString& reason);
    /// Says anew why the app cannot start yet.
    static void explainWithout(Stage& stage, const QString& reason);
    /// Takes the reason away, for the settings can be used after all.
    static void endWithout(Stage& stage);

private:
    static void showFooter(Stage& stage, const Clock& clock);
    void onLoginCompleteloginnotice(const FormReply& reply);
    static void disclaimerbuttonpress(Stage& stage);

    Stage& m_stage;
    Clock& m_clock;
    FormPoster& m_poster;
};

} // namespace orv
