#pragma once

#include <QObject>

namespace orv {

class Clip;
struct Shell;

/// The bar of the staff's class-list screens, which stays above whichever of them is open.
class ClassListMenu : public QObject
{
    Q_OBJECT

public:
    explicit ClassListMenu(const Shell& shell);

    void classlistsbuttonpress();
    /// Shows that no item's screen is open.
    void deselect();

signals:
    // Each comes once the stage has been cleared of all but the menu.
    void addastudentTapped();
    void editastudentTapped();
    void bulkaddTapped();
    void passwordsTapped();
    void admincontrolTapped();
    void textselectTapped();

private:
    void resetAndWire();

    const Shell& m_shell;
    Clip& m_panel;
};

} // namespace orv
