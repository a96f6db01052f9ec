#pragma once

#include <QObject>

namespace orv {

class Clip;
class SignIn;
class Stage;

/// The screen on which a signed-in student links a central account, or goes on without one. Only
/// a successful sign-in leaves it.
class CentralAccount : public QObject
{
public:
    CentralAccount(Stage& stage, SignIn& signIn);

    void open();

private:
    void loginbuttonpressQMX();
    void arm();

    SignIn& m_signIn;
    Clip& m_screen;
};

} // namespace orv
