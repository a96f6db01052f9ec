#include "classes/studentsearch.h"

#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/charactersets.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/screenreset.h"
#include "shell/shell.h"

namespace orv {
namespace {

ListRow studentRow(const StudentDetails& student, qsizetype position)
{
    constexpr int firstStripe = 3;
    constexpr int secondStripe = 7;
    return {.text = student.userid,
            .frame = position % 2 == 0 ? firstStripe : secondStripe,
            .values = {{"yeargroup", student.yeargroup}, {"classname", student.classname}},
            .layout = QStringLiteral("editstudents")};
}

} // namespace

StudentSearch::StudentSearch(const Shell& shell)
    : m_shell(shell)
    , m_panel(shell.stage["editastudentmenu"])
    , m_studentname(m_panel["studentname"].restrictTo(characters::capitalsAndDigits))
    , m_list(m_panel["scrollPaneworm"], &shell.tapGuard)
{
    connect(&m_studentname, &Clip::edited, this, &StudentSearch::searcheditnames2);
    m_list.wire([this](int row, const QString&) { selectstudenttoedit(row); });
}

void StudentSearch::searcheditnames()
{
    m_studentname.setText({});
    m_shell.overlays.checkingdetails.setAlpha(0).fadeTo(1, {1s});
    m_shell.server.post(request::searchStudents(m_shell.session),
                        m_shell.screens.visit().guard([this](const FormReply& reply) {
                            onLoginCompleteeditastudent(reply);
                        }));
}

void StudentSearch::onLoginCompleteeditastudent(const FormReply& reply)
{
    m_shell.overlays.checkingdetails.fadeTo(0, {1s});
    auto students = readStudents(reply.utf8Value("success").value_or(QByteArray()));
    if (!students) {
        Overlays::showAtOnce(m_shell.overlays.connectionerror);
        return;
    }

    m_dataeditsearch = std::move(*students);
    showMatches({});
    // After a save the list is there already, or on its way out to the side.
    if (m_panel.y() == place::parked)
        m_panel.slideToY(place::underBar, {.ease = Ease::Out});
}

void StudentSearch::searcheditnames2()
{
    showMatches(m_studentname.text());
}

void StudentSearch::showMatches(const QString& part)
{
    m_shown.clear();
    // With the box empty again, a school without students is told so, not that nobody matches.
    if (m_dataeditsearch.empty() && part.isEmpty()) {
        m_list.setRows({{.layout = "nostudents", .wired = false}});
        return;
    }
    for (std::size_t position = 0; position < m_dataeditsearch.size(); ++position) {
        if (m_dataeditsearch[position].details.userid.contains(part))
            m_shown.push_back(position);
    }
    // A school lists thousands of students, of whom only a screenful is in view.
    m_list.setRows(static_cast<int>(m_shown.size()), [this](int row) {
        return studentRow(m_dataeditsearch[m_shown[static_cast<std::size_t>(row)]].details, row);
    });
}

void StudentSearch::selectstudenttoedit(int row)
{
    m_shell.stage.clearFocus();
    m_panel.tweenTo({place::farLeft, place::underBar}, {.ease = Ease::Out});
    emit studentChosen(m_dataeditsearch[m_shown.at(static_cast<std::size_t>(row))]);
}

void StudentSearch::slideBack()
{
    m_panel.slideToX(0);
}

void StudentSearch::returnAndReload()
{
    m_panel.stopTween().place({0, place::underBar});
    searcheditnames();
}

void StudentSearch::notePasswordReset(const QString& id, const QString& password)
{
    for (StudentAccountRecord& student : m_dataeditsearch) {
        if (student.id == id) {
            student.password = password;
            student.mayReset = false;
        }
    }
    m_studentname.setText({});
    searcheditnames2();
}

} // namespace orv
