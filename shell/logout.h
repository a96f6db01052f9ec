#pragma once

#include <QObject>

namespace orv {

class Clip;
struct Shell;

/// The confirmation behind Log out, and the end of a sign-in. No answer that has not reached the
/// server is left behind unsaid.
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
    void leave();

    const Shell& m_shell;
    Clip& m_options;
    Clip& m_unsent; ///< says what would be lost
};

} // namespace orv
