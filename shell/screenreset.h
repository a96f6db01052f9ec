#pragma once

#include "common/epoch.h"
#include "platform/timing.h"

#include <QObject>

namespace orv {

class Stage;

/// Clears the stage between screens, and looks after the first-time overlay, which goes with the
/// first screen that a newcomer opens.
class ScreenReset : public QObject
{
    Q_OBJECT

public:
    explicit ScreenReset(Stage& stage);

    /// Parks every screen and hides the shared controls. Nearly every opener begins with it.
    void resetpositions();
    /// A reset to run at the end of a fade, and then what is to follow it. If the user opens a
    /// screen first, it is counted as having run before that, and leaves the screen alone.
    [[nodiscard]] Action delayedReset(Action then = {});

    /// Ends with the next reset. A late reply that is guarded by it cannot open its screen over the
    /// one that the user has gone on to.
    [[nodiscard]] const Epoch& visit() const { return m_visit; }

    /// False from start-up, and from each sign-in request, until the next reset.
    [[nodiscard]] bool hasChangedScreen() const { return m_ifloggedin != 0; }
    void beginSignIn() { m_ifloggedin = 0; }

    void showFirstTimeOverlay();
    /// While another notice is up, the first-time overlay waits out of sight behind it. Released,
    /// it comes back, unless the user has gone on to another screen meanwhile.
    void holdFirstTimeOverlay(bool held);

signals:
    void wasReset();

private:
    void parkPanels();
    void countReset();

    Stage& m_stage;
    Epoch m_visit;
    bool m_resetOwed = false;
    qint64 m_ifloggedin = 0;         ///< resets since the last sign-in request
    qint64 m_firsttimeuservalue = 0; ///< resets since the overlay came up
    bool m_firstTimeHeld = false;
    bool m_firstTimeOwed = false; ///< placed, and not yet gone with a change of screen
};

} // namespace orv
