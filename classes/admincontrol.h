#pragma once

#include <QObject>

namespace orv {

class Clip;
struct Shell;

/// The four jobs that clear a school's data, each authorised by two passwords.
class AdminControl : public QObject
{
    Q_OBJECT

public:
    explicit AdminControl(const Shell& shell);

    void admincontrolbuttonpress();

private:
    void submitadmincontrol(int adminfunction, const QString& successText);
    void onLoginCompleteadmincontrol(const QString& answer, const QString& successText);
    void showStatus(int tick, const QString& message);
    void emptyBoxes();

    const Shell& m_shell;
    Clip& m_panel;
    Clip& m_staffpass;
    Clip& m_authentpass;
};

} // namespace orv
