#pragma once

#include "platform/timing.h"

#include <QObject>

namespace orv {

class Clip;
class FormReply;
struct Shell;

/// The form on which a student changes their e-mail address and password.
class Profile : public QObject
{
    Q_OBJECT

public:
    explicit Profile(const Shell& shell);

    void editprofilebuttonpress();

signals:
    /// The form has been left for the central-account screen.
    void centralAccountWanted();

private:
    void saveeditprofilebuttonpress();
    void onLoginCompleteeditprofile(const FormReply& reply, const QString& emailaddress,
                                    const QString& newpassword);
    void canceleditprofilebuttonpress();
    void bringinqmxlinkagainbuttonpress();
    void shownewpasswordbuttonpress();
    void revealNewPassword(bool revealed);
    void close(Action then = {});

    const Shell& m_shell;
    Clip& m_panel;
    Clip& m_savebutton;
    Clip& m_cancelbutton;
};

} // namespace orv
