#pragma once

#include "activities/activities.h"
#include "app/settings.h"
#include "bank/questionbank.h"
#include "classes/classes.h"
#include "common/coursework.h"
#include "common/sessionstate.h"
#include "gapanalysis/gapanalysis.h"
#include "homework/homework.h"
#include "platform/platform.h"
#include "platform/shaker.h"
#include "platform/tapguard.h"
#include "shell/appserver.h"
#include "shell/centralaccount.h"
#include "shell/forgottenpassword.h"
#include "shell/logout.h"
#include "shell/mainmenu.h"
#include "shell/newversion.h"
#include "shell/outbox.h"
#include "shell/overlays.h"
#include "shell/profile.h"
#include "shell/rememberedloginstore.h"
#include "shell/screenreset.h"
#include "shell/selection.h"
#include "shell/shell.h"
#include "shell/signin.h"
#include "shell/startscreen.h"
#include "shell/webviewhost.h"

namespace orv {

/// The root object. It owns all state and every feature for the whole run, and connects the
/// features to each other. Making it starts the app.
class AppShell : public QObject
{
public:
    AppShell(const Platform& platform, Settings settings);

    /// The QML scene that the Platform's Stage must be made from.
    [[nodiscard]] static QUrl scene();

private:
    void connectShell();

    // State
    const Settings m_settings;
    SessionState m_session;
    Selection m_selection;
    Coursework m_coursework;
    QuestionBank m_bank;

    // What the features share
    const Shell m_shell;
    TapGuard m_tapGuard;
    Shaker m_shaker;
    ScreenReset m_screens;
    Overlays m_overlays;
    AppServer m_server;
    Outbox m_outbox;
    MainMenu m_menu;
    WebViewHost m_web;

    // Signing in and out
    StartScreen m_startScreen;
    RememberedLoginStore m_rememberedLogin;
    SignIn m_signIn;
    CentralAccount m_centralAccount;
    ForgottenPassword m_forgottenPassword;
    NewVersion m_newVersion;
    Profile m_profile;
    Logout m_logout;

    // The roads from the main menu
    Activities m_activities;
    Classes m_classes;
    Homework m_homework;
    GapAnalysis m_gapAnalysis;
};

} // namespace orv
