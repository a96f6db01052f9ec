#pragma once

#include "activities/engines.h"
#include "common/coursework.h"

#include <QObject>

namespace orv {

class Clip;
struct Shell;

/// Shows a task that is being designed on the real activity screens, one item after another, in
/// place of the design screen.
class TaskPreview : public QObject
{
    Q_OBJECT

public:
    TaskPreview(const Shell& shell, Engines& engines);

    /// The design has at least one item.
    void previewtaskbuttonpress(const HomeworkTask& design);
    /// Ends the preview, if there is one, and brings the design screen back.
    void removehomeworkpreviewfeatures();

private:
    void gotopreviewhomework();
    void nextpreviewtaskbuttonpress();
    void abandon();
    void finish();
    [[nodiscard]] Clip& screenOf(ActivityKind kind) const;

    const Shell& m_shell;
    Engines& m_engines;
    Clip& m_bar;
    Clip& m_design;
    Clip& m_questionprogress;

    QList<Engines::TaskQuestion> m_previewtaskarray; ///< the items after the one on show
    qsizetype m_total = 0;
    Clip* m_screen = nullptr; ///< the one on show; null when there is no preview
};

} // namespace orv
