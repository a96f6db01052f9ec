#pragma once

#include "homework/recipients.h"
#include "homework/taskdesign.h"
#include "homework/taskpreview.h"
#include "homework/tasksmenu.h"

namespace orv {

/// Everything behind the Tasks tab: owns its screens, and leads from one to the next.
class Homework : public QObject
{
public:
    Homework(const Shell& shell, Coursework& coursework, const QuestionBank& bank,
             Engines& engines);

private:
    TasksMenu m_tasksMenu;
    Recipients m_recipients;
    TaskDesign m_design;
    TaskPreview m_preview;
};

} // namespace orv
