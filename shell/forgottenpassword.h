#pragma once

#include <QCoreApplication>

namespace orv {

class Clip;
class FormReply;
struct Shell;

/// The panel that asks the app server to e-mail a user their password.
class ForgottenPassword
{
    Q_DECLARE_TR_FUNCTIONS(ForgottenPassword)

public:
    explicit ForgottenPassword(const Shell& shell);

    void forgotpasswordbuttonpress();

private:
    void cancelforgottenbuttonpress();
    void submitforgottenbuttonpress();
    void onLoginCompleteforgottenpassword(const FormReply& reply, const QString& emailaddress);
    void emptyBoxes();

    const Shell& m_shell;
    Clip& m_panel;
};

} // namespace orv
