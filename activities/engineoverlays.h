#pragma once

#include "platform/timing.h"

namespace orv {

class Clip;
class Overlays;

/// The two things that hold an activity still: a save in flight, and a finishing panel. A sequence
/// that is complete when shown brings both at once, and input stays blocked until both are over.
class EngineOverlays
{
public:
    explicit EngineOverlays(Overlays& overlays);

    void beginSave();
    void endSave();
    void failSave();

    /// Brings in greatjob or greatjob2, until its button is tapped.
    void congratulate(Clip& panel, Action then = {});

    /// Ends both, for an activity that is being left.
    void clear();

private:
    void dismiss();
    void updateInput();

    Overlays& m_overlays;
    bool m_saving = false;
    Clip* m_finishingPanel = nullptr;
};

} // namespace orv
