#include "classes/editstudent.h"

#include "classes/studentsearch.h"
#include "common/loosevalue.h"
#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/charactersets.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/shell.h"

namespace orv {
namespace {

constexpr int lastYearGroup = 13;

} // namespace

EditStudent::EditStudent(const Shell& shell, StudentSearch& search)
    : m_shell(shell)
    , m_search(search)
    , m_panel(shell.stage["editasinglestudent"])
    , m_form(shell, m_panel)
{
    m_panel["currentscore"].restrictTo(characters::digits);
    m_panel["totalscore"].restrictTo(characters::digits);

    const auto wire = [this](const char* button, void (EditStudent::*handler)()) {
        m_panel[button].wire([this, handler] {
            m_shell.stage.clearFocus();
            (this->*handler)();
        });
    };
    wire("cancelbutton", &EditStudent::canceleditastudentbuttonpress);
    wire("savebutton", &EditStudent::saveeditastudentbuttonpress);
    wire("resetpassword", &EditStudent::selectresetpassword);
    connect(&search, &StudentSearch::studentChosen, this, &EditStudent::open);
}

void EditStudent::editastudentbuttonpress()
{
    // A reset that was sent under an earlier sign-in is never answered.
    m_resetsOut.clear();
    m_search.searcheditnames();
}

void EditStudent::open(const StudentAccountRecord& student)
{
    m_searcheditingstudent = student.id;
    m_form.fill(student.details);
    showPassword(student.password, student.mayReset);
    if (m_resetsOut.contains(student.id))
        showGenerating();

    const bool hasScores = toNumber(student.currentscore) != 0 && toNumber(student.totalscore) != 0;
    m_panel["currentscore"].setText(student.currentscore).setTakesTaps(hasScores);
    m_panel["totalscore"].setText(student.totalscore).setTakesTaps(hasScores);
    m_panel["currenttotalscore"].setVisible(hasScores);

    m_panel.place({place::farRight, place::underBar}).slideToX(0, {.ease = Ease::Out});
}

void EditStudent::canceleditastudentbuttonpress()
{
    m_search.slideBack();
    m_panel.slideToX(place::farRight);
}

void EditStudent::saveeditastudentbuttonpress()
{
    if (!m_form.require({"userid", "password", "classname", "yeargroup", "adminnumber"}))
        return;
    StudentDetails student = m_form.details();
    const double yeargroup = leadingInteger(student.yeargroup);
    const bool isYearGroup = yeargroup >= 1 && yeargroup <= lastYearGroup;
    if (!isYearGroup)
        return;

    student.yeargroup = numberText(yeargroup);
    const StudentEdit edit{.idvalue = m_searcheditingstudent,
                           .school = m_panel["schoolid"].text(),
                           .password = password(),
                           .currentscore = m_panel["currentscore"].text(),
                           .totalscore = m_panel["totalscore"].text()};
    m_form.save(request::saveStudent(m_shell.session, student, edit),
                [this](const QString& success) { onLoginCompleteeditastudentmenu(success); });
}

void EditStudent::onLoginCompleteeditastudentmenu(const QString& success)
{
    if (success != u"true") {
        Overlays::showAtOnce(m_shell.overlays.connectionerror);
        return;
    }
    m_panel.slideToX(place::farRight, {.ease = Ease::In});
    m_search.returnAndReload();
}

void EditStudent::selectresetpassword()
{
    if (!m_form.require({"userid", "yeargroup"}))
        return;
    const QString id = m_searcheditingstudent;
    m_resetsOut.insert(id);
    showGenerating();
    m_shell.server.post(
        request::resetPassword(m_shell.session, m_form.details(), id),
        [this, id](const FormReply& reply) {
            onLoginCompleteresetstudentpassword(id, reply.success());
        },
        [this, id] { onFinishloadererrorresetpassword(id); });
}

void EditStudent::onLoginCompleteresetstudentpassword(const QString& id, const QString& success)
{
    if (!isAcceptance(success)) {
        onFinishloadererrorresetpassword(id);
        return;
    }
    m_resetsOut.remove(id);
    m_search.notePasswordReset(id, success);
    if (id == m_searcheditingstudent)
        showPassword(success, false);
}

void EditStudent::onFinishloadererrorresetpassword(const QString& id)
{
    m_resetsOut.remove(id);
    if (id != m_searcheditingstudent)
        return;
    showResetStatus(tr("Failed to create a new password"));
    m_restoreTimer = m_shell.clock.after(2000ms, [this] { restoreresetbutton(); });
}

void EditStudent::restoreresetbutton()
{
    showPassword(password(), true);
}

void EditStudent::showPassword(const QString& password, bool mayReset)
{
    m_shell.clock.cancel(m_restoreTimer);
    m_passwordAside.reset();
    m_panel["password"].setText(password).set("readOnly", false);
    m_panel["resetpassword"].setVisible(mayReset);
}

void EditStudent::showResetStatus(const QString& status)
{
    m_shell.clock.cancel(m_restoreTimer);
    m_passwordAside = password();
    m_panel["password"].setText(status).set("readOnly", true);
    m_panel["resetpassword"].setVisible(false);
}

void EditStudent::showGenerating()
{
    showResetStatus(tr("...Generating new password..."));
}

QString EditStudent::password()
{
    return m_passwordAside.value_or(m_panel["password"].text());
}

} // namespace orv
