#include "shell/screenreset.h"

#include "platform/stage.h"
#include "shell/places.h"

namespace orv {
namespace {

constexpr double firstTimeOverlayY = 96;

enum Step : unsigned {
    /// A panel that was still coming in would otherwise arrive on top of the next screen.
    Stop = 1 << 0,
    Hide = 1 << 1,
    TakeNoTaps = 1 << 2,
    Unwire = 1 << 3,
    FirstFrame = 1 << 4,
};

/// What the reset does to some clips of the stage, or to some children of a panel.
struct Parking
{
    std::vector<const char*> names;
    Pose pose;
    unsigned steps = 0;
    std::vector<const char*> within;
};

const std::vector<Parking>& parkings()
{
    static const std::vector<Parking> table{
        // Screens
        {{"addastudentmenu",    "bulkaddstudents",  "bulkeditstudents",      "completefeedforward",
          "editasinglestudent", "editastudentmenu", "editingprofile",        "examboardselect",
          "gapeditlist",        "gapsheetcomplete", "gapsheetselection",     "groupselect",
          "groupselect2",       "textselection",    "textselection2",        "textselection3",
          "textselection3b",    "textselection4",   "studentregisterselect", "uploadgapanalysis",
          "yeargroupselect"},
         {.x = 0, .y = place::parked},
         Stop},
        {{"activityselection", "sortit", "trueorfalse", "multiplechoice", "matching", "doit",
          "sequencing"},
         {.x = 0, .y = place::parked, .alpha = 1},
         Stop},
        {{"admincontrolscreen", "textoptionselect", "forgottenpasswordscreen", "startpage"},
         {.y = place::parked},
         Stop},
        {{"homeworkset1", "homeworkset2"}, {.x = place::farRight}, Stop},

        // Bars
        {{"classlistmenu", "gapanalysissteps", "examboardchoice"}, {.alpha = 0}, Stop},
        {{"closewebviewview", "closewebview2"}, {.x = place::farRight, .y = place::parked}, Stop},
        {{"choosetext", "chooseactivity"},
         {.y = place::stepLabelsParked, .alpha = 0},
         Stop | FirstFrame},
        {{"takeatest", "skillsoverview", "gapanalysis", "scoreboard"}, {}, FirstFrame},

        // Shared controls and overlays
        {{"markit", "nextqu", "backtomenu", "cancelbutton", "savebutton"}, {.alpha = 0}, Hide},
        {{"saving", "noactivity", "checkingdetails"}, {.alpha = 0}, Stop},
        {{"questionprogress", "disclaimer"}, {.alpha = 0}},
        {{"fadedbackground"}, {.alpha = 0}, Stop | TakeNoTaps},
        {{"logoutoptions", "unsentanswers", "deletetemplate", "withdrawtask", "homeworknote",
          "unsavedmarks"},
         {},
         Hide},

        // Within panels
        {{"addastudent", "editastudent", "bulkadd", "bulkedit", "passwords", "admincontrol",
          "textselect"},
         {},
         Unwire,
         {"classlistmenu"}},
        {{"retrieveresults", "uploadtemplate", "edittemplate"},
         {.alpha = 1},
         Unwire,
         {"gapanalysissteps"}},
        {{"edexcel", "aqa", "ocr", "wjec", "other"}, {.alpha = 1}, Unwire, {"examboardchoice"}},
        {{"cancelbutton", "savebutton"}, {}, Unwire, {"addastudentmenu"}},
        {{"picture"}, {}, FirstFrame, {"activityselection"}},
        {{"tick1", "tick2"},
         {},
         FirstFrame,
         {"bulkaddstudents", "bulkeditstudents", "uploadgapanalysis"}},
        {{"progressBar", "rectangle"},
         {},
         Hide,
         {"bulkaddstudents", "bulkeditstudents", "uploadgapanalysis"}},
    };
    return table;
}

void park(Clip& parent, const Parking& parking)
{
    for (const char* name : parking.names) {
        Clip& clip = parent[name].place(parking.pose);
        if (parking.steps & Stop)
            clip.stopTween();
        if (parking.steps & Hide)
            clip.setVisible(false);
        if (parking.steps & TakeNoTaps)
            clip.setTakesTaps(false);
        if (parking.steps & Unwire)
            clip.unwire();
        if (parking.steps & FirstFrame)
            clip.setFrame(1);
    }
}

} // namespace

ScreenReset::ScreenReset(Stage& stage)
    : m_stage(stage)
{
    // The start-up's own reset is not counted.
    parkPanels();
}

void ScreenReset::resetpositions()
{
    m_stage.clearFocus();
    parkPanels();
    if (std::exchange(m_resetOwed, false))
        countReset();
    countReset();
    m_visit.advance();
    emit wasReset();
}

Action ScreenReset::delayedReset(Action then)
{
    m_resetOwed = true;
    return [this, then = std::move(then)] {
        if (!std::exchange(m_resetOwed, false))
            return;
        resetpositions();
        if (then)
            then();
    };
}

void ScreenReset::showFirstTimeOverlay()
{
    m_firsttimeuservalue = 0;
    m_firstTimeOwed = true;
    Clip& overlay = m_stage["firsttimeuser"].place({.y = firstTimeOverlayY, .alpha = 0});
    if (!m_firstTimeHeld)
        overlay.fadeTo(1, {.ease = Ease::ElasticIn});
}

void ScreenReset::holdFirstTimeOverlay(bool held)
{
    m_firstTimeHeld = held;
    if (!m_firstTimeOwed)
        return;
    if (held)
        m_stage["firsttimeuser"].fadeTo(0);
    else
        m_stage["firsttimeuser"].fadeTo(1, {.ease = Ease::ElasticIn});
}

void ScreenReset::parkPanels()
{
    for (const Parking& parking : parkings()) {
        if (parking.within.empty())
            park(m_stage.root(), parking);
        for (const char* panel : parking.within)
            park(m_stage[panel], parking);
    }
}

void ScreenReset::countReset()
{
    ++m_ifloggedin;
    ++m_firsttimeuservalue;
    // The first reset after a sign-in is the main menu's own, which the overlay outlives.
    if (m_ifloggedin != 1 && m_firsttimeuservalue != 1) {
        m_firstTimeOwed = false;
        m_stage["firsttimeuser"].stopTween().place({.y = place::parked, .alpha = 0});
    }
}

} // namespace orv
