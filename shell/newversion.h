#pragma once

#include <QCoreApplication>

namespace orv {

class Clip;
class ScreenReset;
class SignInReply;
class Stage;

/// The notice that a newer version of the app can be had. It stays until the user closes it, and
/// the first-time overlay waits until then.
class NewVersion
{
    Q_DECLARE_TR_FUNCTIONS(NewVersion)

public:
    NewVersion(Stage& stage, ScreenReset& screens);

    void showIfAnnounced(const SignInReply& reply);

private:
    void newversionclosebuttonpress();
    void newversionclosed();

    Clip& m_panel;
    ScreenReset& m_screens;
};

} // namespace orv
