#pragma once

#include "activities/bandbutton.h"
#include "activities/engine.h"
#include "activities/engineoverlays.h"
#include "common/coursework.h"
#include "common/epoch.h"

#include <memory>

namespace orv {

/// Runs the seven kinds of activity: forms the rounds, saves each mark and leads from one question
/// to the next, in self-study and in a homework run.
class Engines : public QObject
{
    Q_OBJECT

public:
    Engines(const Shell& shell, Coursework& coursework, const QuestionBank& bank);

    // Whoever begins self-study or a run has hidden the menu and reset the screen.

    /// Begins self-study of a topic.
    void gotospecificactivity(ActivityKind kind, const QString& topic);

    /// Whether any item has a known label and an available record.
    [[nodiscard]] bool canRun(const HomeworkTask& task) const;
    /// Begins a homework run at the first such item. Items without an available record are skipped.
    /// At a later item whose label is unknown the run stands still, and the back button leads out.
    void transitiontotaskquestion(const HomeworkTask& task);

    /// Draws a record on its kind's panel, which the caller moves. Nothing is marked or saved.
    void preview(ActivityKind kind, const BankRecord& record);
    void endPreview();

    /// Ends a run whose last item has been answered, once the tasks menu has asked whether the task
    /// is still set. The finishing panel says which.
    void congratulateOnTask(bool withdrawn);

    /// What the progress line says, in a round, a homework run or a preview.
    [[nodiscard]] static QString questionProgress(qsizetype number, qsizetype total);

    struct TaskQuestion
    {
        ActivityKind kind{};
        const BankRecord* record = nullptr; ///< null for an item whose label is unknown
    };
    /// The task's items whose records the school has switched on, in order. A later item whose
    /// label is unknown stands as one without a record.
    [[nodiscard]] QList<TaskQuestion> questionsOf(const HomeworkTask& task) const;

signals:
    /// The last item of a run has been answered. Until congratulateOnTask(), nothing takes taps.
    void taskFinished();

private:
    [[nodiscard]] ProgressDocument& progress() const;

    void transitionto(ActivityKind kind, const QString& topic);
    void transitiontonexttaskitem();
    void builddataquestionarray();
    void transitiontoquestion();

    void submittoserver(const Mark& mark);
    void onSaved(Mark::Then then);
    void onNotSaved(SaveFault fault);

    void offerNext();
    void nextqubuttonpress();
    void backtomenubuttonpress();
    void removeactivityfrom1000();

    const Shell& m_shell;
    Coursework& m_coursework;
    const QuestionBank& m_bank;
    Clip& m_questionprogress;
    BandButton m_markit;
    BandButton m_nextqu;
    EngineOverlays m_overlays;
    PerKind<std::unique_ptr<Engine>> m_engines;

    Engine* m_engine = nullptr; ///< the one in use, which a preview's is not
    /// Ends when the student moves on or leaves, and with it whatever was still to follow a mark.
    Epoch m_question;

    bool m_doinghomework = false;
    QList<TaskQuestion> m_homeworkquestionset; ///< the items after the one on show
    QString m_topic;
    Round m_dataquestionarray; ///< its head is the record on show

    // The progress line counts through a round, or through a whole homework run.
    qsizetype m_questionprogressvalue = 0;
    qsizetype m_questionprogresstotal = 0;
};

} // namespace orv
