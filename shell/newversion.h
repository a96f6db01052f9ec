#pragma once

#include <QCoreApplication>

namespace orv {

class Clip;
class SignInReply;
class Stage;

/// The notice that a newer version of the app can be had. It stays until the user closes it.
class NewVersion
{
    Q_DECLARE_TR_FUNCTIONS(NewVersion)

public:
    explicit NewVersion(Stage& stage);

    void showIfAnnounced(const SignInReply& reply);

private:
    void newversionclosebuttonpress();
    void newversionclosed();

    Clip& m_panel;
};

} // namespace orv
