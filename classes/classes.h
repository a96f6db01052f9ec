#pragma once

#include "classes/pickers.h"

namespace orv {

/// Class management and reports: owns their screens, and connects them to the menus.
class Classes : public QObject
{
public:
    Classes(const Shell& shell, QuestionBank& bank);

    [[nodiscard]] Pickers& pickers() { return m_pickers; }

private:
    Pickers m_pickers;
};

} // namespace orv
