#pragma once

#include "common/form.h"
#include "platform/formposter.h"

#include <QObject>
#include <QUrl>

namespace orv {

class Clip;
class QuestionBank;
class SignInReply;
struct Coursework;
struct Shell;

/// The sign-in screen, and the handling of every sign-in reply, the central-account screen's too.
class SignIn : public QObject
{
    Q_OBJECT

public:
    /// Whom a sign-in request is for.
    struct Credentials
    {
        QString schoolname;
        QString username;
        QString passwordid;
    };

    /// `server` is named to the user when it cannot be reached.
    SignIn(const Shell& shell, Coursework& coursework, QuestionBank& bank, QUrl server);

    /// Brings the screen back, ready for the next user.
    void showAfterLogout();

    /// Signs in with a central account. False if a box of that screen was empty.
    bool signInCentrally(const Credentials& credentials);
    /// Signs the present user in again without one.
    void triggeredloginbuttonpressdonthaveone();

signals:
    void forgotpasswordTapped();
    /// A request has ended without a sign-in, so the screens take another.
    void rearmed();
    /// The session has been filled, and the main menu is about to open.
    void signedIn(const orv::SignInReply& reply);

private:
    enum class Request { SignIn, CentralAccount, NoAccount };

    void goforlogin();
    [[nodiscard]] bool beginCheck(Clip& screen, const Credentials& credentials);
    void send(const FormRequest& form, Request request, const Credentials& credentials);
    void onLoginCompletelogin(const FormReply& form, Request request,
                              const Credentials& credentials);
    void onFinishloadererror2(Request request, PostFailure failure);
    void accept(const SignInReply& reply, const Credentials& credentials);
    void forgetOtherUser(const Credentials& credentials);
    void goforit();
    void refuse(const QString& message);
    void arm();

    const Shell& m_shell;
    Coursework& m_coursework;
    QuestionBank& m_bank;
    const QUrl m_server;
    Clip& m_screen;
    Clip& m_centralScreen;
    bool m_enterArmed = true;
    // Whose documents and lists are held.
    QString m_heldSchool;
    QString m_heldUser;
};

} // namespace orv
