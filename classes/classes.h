#pragma once

#include "classes/addstudent.h"
#include "classes/admincontrol.h"
#include "classes/classlistmenu.h"
#include "classes/editstudent.h"
#include "classes/pickers.h"
#include "classes/scoreboards.h"
#include "classes/studentsearch.h"
#include "classes/textoptions.h"
#include "platform/platform.h"

namespace orv {

/// Class management and reports: owns their screens, and connects them to the menus.
class Classes : public QObject
{
public:
    /// The bulk-add screen links to the register's web site, if there is one.
    Classes(const Shell& shell, QuestionBank& bank, const SystemBrowser& browse,
            const QUrl& registerUrl);

    [[nodiscard]] Pickers& pickers() { return m_pickers; }

private:
    void bulkaddbuttonpress();

    Clip& m_bulkaddstudents;
    Pickers m_pickers;
    Scoreboards m_scoreboards;
    ClassListMenu m_menu;
    AddStudent m_addStudent;
    StudentSearch m_search;
    EditStudent m_editStudent;
    TextOptions m_textOptions;
    AdminControl m_adminControl;
};

} // namespace orv
