#pragma once

class QRandomGenerator;

namespace orv {

class AppServer;
class Clock;
class MainMenu;
class Outbox;
class Overlays;
class PasswordScrambler;
class ScreenReset;
class Shaker;
class Stage;
class TapGuard;
class WebViewHost;
struct Selection;
struct SessionState;

/// What the shell lends to every feature. All of it outlives the features.
struct Shell
{
    Stage& stage;
    Clock& clock;
    QRandomGenerator& random;
    TapGuard& tapGuard;
    Shaker& shaker;
    AppServer& server;
    Outbox& outbox;
    const PasswordScrambler& scrambler;
    SessionState& session;
    Selection& selection;
    ScreenReset& screens;
    Overlays& overlays;
    MainMenu& menu;
    WebViewHost& web;
};

} // namespace orv
