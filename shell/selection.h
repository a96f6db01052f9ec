#pragma once

#include <QString>

namespace orv {

/// The report family in use. It decides where a pick leads and which page the web view opens.
enum class MenuScreen {
    None,
    Passwords,
    ClassAnalysis,
    GapAnalysis,
    Scoreboard,
    HomeworkResults,
    HomeworkResultsAll,
    DoItImages,
    DoItEvidence,
    FeedForward,
};

/// What the user has picked last. The features write it, and pages and requests are made from it.
struct Selection
{
    MenuScreen menuscreen = MenuScreen::None;

    int selectedyeargroup = 0;
    QString selectedgroup; ///< a class, or "ALL"

    QString chosenbook;     ///< a topic, or "ALL" in class analysis
    int chosenactivity = 0; ///< the number of a kind, or 8 for class analysis of all topics
    int imagereference = 1; ///< the number of the do-it picture that was tapped

    QString chosenhomeworkyeargroup;
    QString chosenhomeworkclassname;

    double chosengapanalysis = 0; ///< the id of a gap sheet
    QString chosenff1c;           ///< a feed-forward link, as the server gave it
};

} // namespace orv
