#pragma once

#include "activities/activitychooser.h"
#include "activities/engines.h"

namespace orv {

/// Everything behind the Take a test tab.
class Activities
{
public:
    Activities(const Shell& shell, Coursework& coursework, const QuestionBank& bank);

    /// Homework runs and previews use them too.
    [[nodiscard]] Engines& engines() { return m_engines; }

private:
    ActivityChooser m_chooser;
    Engines m_engines;
};

} // namespace orv
