#pragma once

#include "common/activitykind.h"
#include "platform/scrolllist.h"

namespace orv {

class QuestionBank;
struct Coursework;
struct Shell;

/// The two steps from Take a test to an activity: the topic list, and the tiles of the seven kinds.
class ActivityChooser : public QObject
{
    Q_OBJECT

public:
    ActivityChooser(const Shell& shell, const Coursework& coursework, const QuestionBank& bank);

    void takeatestbuttonpress();
    /// Slides the chooser back in from the left, after an activity, with the scores as they now
    /// stand.
    void slideBack();

signals:
    /// The menu is hidden and the screen reset.
    void activityChosen(orv::ActivityKind kind, const QString& topic);

private:
    /// Shows the chosen topic's picture, and the scores as they now stand.
    void refresh();
    void loadbooklist();
    void transitiontochooseactivity(const QString& topic);
    void backtomenuchapterselectionbuttonpress();
    void activitybuttonpress(ActivityKind kind);

    const Shell& m_shell;
    const Coursework& m_coursework;
    const QuestionBank& m_bank;
    Clip& m_textselection;
    Clip& m_activityselection;
    Clip& m_choosetext;
    Clip& m_chooseactivity;
    ScrollList m_topics;
    QString m_chosenbook;
};

} // namespace orv
