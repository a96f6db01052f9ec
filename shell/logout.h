#pragma once

#include <QObject>

namespace orv {

class Clip;
struct Shell;

/// The confirmation behind Log out, and the end of a sign-in.
class Logout : public QObject
{
    Q_OBJECT

public:
    explicit Logout(const Shell& shell);

    void logoutbuttonpress();

signals:
    void loggedOut();

private:
    void yeslogoutbuttonpress();

    const Shell& m_shell;
    Clip& m_options;
};

} // namespace orv
