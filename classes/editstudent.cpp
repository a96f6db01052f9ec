/*
 * Edits one student's account: open() fills the panel from the record chosen in the search, and a
 * save checks the boxes, posts them and returns to the search. A password reset runs beside this
 * and may be answered when another student is open, so its callbacks carry the id that it was sent
 * for. While a status text fills the password box, m_passwordAside keeps the real password, so
 * other code reads it through password().
 */
#include "classes/editstudent.h"

#include "classes/studentsearch.h"
#include "common/accountfields.h"
#include "common/loosevalue.h"
#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/charactersets.h"
#include "shell/fieldproblems.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/shell.h"

namespace orv {
namespace {

// This class shows the faults of these boxes itself, so open() clears them itself.
constexpr std::array ownBoxes{"password", "currentscore", "totalscore"};

} // namespace

EditStudent::EditStudent(const Shell& shell, StudentSearch& search)
    : m_shell(shell)
    , m_search(search)
    , m_panel(shell.stage["editasinglestudent"])
    , m_form(shell, m_panel)
{
    m_panel["currentscore"]
        .restrictTo(characters::digits)
        .sayTakes(characters::takes(characters::digits));
    m_panel["totalscore"]
        .restrictTo(characters::digits)
        .sayTakes(characters::takes(characters::digits));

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
    fieldproblems::clear(m_panel, ownBoxes);
    m_heldPassword = student.password;
    showPassword(student.password, student.mayReset);
    // The reset for this student is still unanswered, so the waiting text comes back. This must
    // follow showPassword(), because showGenerating() sets aside whatever password is showing.
    if (m_resetsOut.contains(student.id))
        showGenerating();

    // One zero is enough to lock both boxes: 12 and 40 can be edited, 0 and 40 cannot. The texts
    // are filled in either way, since a save sends them even when locked.
    const bool hasScores = toNumber(student.currentscore) != 0 && toNumber(student.totalscore) != 0;
    m_panel["currentscore"].setText(student.currentscore).setTakesTaps(hasScores);
    m_panel["totalscore"].setText(student.totalscore).setTakesTaps(hasScores);
    m_panel["currenttotalscore"].setVisible(hasScores);

    // Placed at the far right first, so that it slides in from there wherever it was left.
    m_panel.place({place::farRight, place::underBar}).slideToX(0, {.ease = Ease::Out});
}

void EditStudent::canceleditastudentbuttonpress()
{
    // Nothing was saved, so the search only slides back; a successful save calls returnAndReload()
    // instead.
    m_search.slideBack();
    m_panel.slideToX(place::farRight);
}

void EditStudent::saveeditastudentbuttonpress()
{
    // Every box says what is wrong with it at once, not only the first.
    const bool shared =
        m_form.validate({"userid", "password", "classname", "yeargroup", "adminnumber"});
    // checkOwnBoxes() has to stand on the left: after a failed shared check, || would otherwise
    // skip it and its faults would not show.
    if (!checkOwnBoxes() || !shared)
        return;
    StudentDetails student = m_form.details();
    // Only the leading integer of the year group is sent; unlike AddStudent, this form does not
    // work out a leaving year.
    student.yeargroup = numberText(leadingInteger(student.yeargroup));
    // The password comes from password(), not from the box, which may be showing a reset's status
    // text at this moment.
    const StudentEdit edit{.idvalue = m_searcheditingstudent,
                           .school = m_panel["schoolid"].text(),
                           .password = password(),
                           .currentscore = m_panel["currentscore"].text(),
                           .totalscore = m_panel["totalscore"].text()};
    m_form.save(request::saveStudent(m_shell.session, student, edit),
                [this](const FormReply& reply) { onLoginCompleteeditastudentmenu(reply); });
}

bool EditStudent::checkOwnBoxes()
{
    using namespace accountfields;
    const QString typed = password();
    // The password that the server gave stays, whatever rule it was made by.
    bool sound = fieldproblems::check(
        m_panel["password"],
        typed.isEmpty() || typed == m_heldPassword ? nullptr : chosenPasswordFault(typed));
    // &= runs the check for both scores even when an earlier box has failed, which && would not.
    for (const char* score : {"currentscore", "totalscore"})
        sound &= fieldproblems::check(m_panel[score], pointsFault(m_panel[score].text()));
    return sound;
}

void EditStudent::onLoginCompleteeditastudentmenu(const FormReply& reply)
{
    if (reply.success() != u"true") {
        // The shared form is asked first, then this class's own boxes, where the server's
        // "passwordid" stands for the "password" box. The overlay is left for a refusal that
        // neither can show at a box.
        const bool named = m_form.showRefusal(reply)
                           || fieldproblems::showRefusal(m_panel, reply,
                                                         {{"passwordid", "password"},
                                                          {"currentscore", "currentscore"},
                                                          {"totalscore", "totalscore"}});
        if (!named)
            m_shell.overlays.showRefusal(
                tr("The changes were not saved. Please check the details and try again."));
        return;
    }
    m_panel.slideToX(place::farRight, {.ease = Ease::In});
    m_search.returnAndReload();
    m_shell.overlays.showSuccess(tr("%1's details are saved.").arg(m_form.details().userid));
}

void EditStudent::selectresetpassword()
{
    if (!m_form.require({"userid", "yeargroup"}))
        return;
    // Another student may be open when the reply comes, so both callbacks hold this copy instead
    // of reading the member.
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
    // A reply that is no acceptance ends in the same way as a request that failed.
    if (!isAcceptance(success)) {
        onFinishloadererrorresetpassword(id);
        return;
    }
    m_resetsOut.remove(id);
    // The search is told whichever student is open now; only the panel update below depends on the
    // id.
    m_search.notePasswordReset(id, success);
    if (id == m_searcheditingstudent) {
        // The new password becomes the held one, so that a save straight after the reset does not
        // test it by the rule for chosen passwords.
        m_heldPassword = success;
        showPassword(success, false);
    }
}

void EditStudent::onFinishloadererrorresetpassword(const QString& id)
{
    m_resetsOut.remove(id);
    // A failure for a student who is no longer open changes nothing on the panel.
    if (id != m_searcheditingstudent)
        return;
    showResetStatus(tr("Failed to create a new password"));
    // Started after showResetStatus(), which cancels this timer.
    m_restoreTimer = m_shell.clock.after(2000ms, [this] { restoreresetbutton(); });
}

void EditStudent::restoreresetbutton()
{
    // password() gives the text that was set aside, and is evaluated before showPassword()
    // discards it.
    showPassword(password(), true);
}

void EditStudent::showPassword(const QString& password, bool mayReset)
{
    // A restore still pending from an earlier failure would otherwise fire on a student opened
    // since, and show the reset button even where mayReset is false.
    m_shell.clock.cancel(m_restoreTimer);
    m_passwordAside.reset();
    m_panel["password"].setText(password).set("readOnly", false);
    m_panel["resetpassword"].setVisible(mayReset);
}

void EditStudent::showResetStatus(const QString& status)
{
    m_shell.clock.cancel(m_restoreTimer);
    // When one status follows another, as "Failed" follows "Generating", password() returns the
    // password already set aside. Reading the box here would store the first status text as the
    // password.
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
    // The box counts only while nothing is set aside.
    return m_passwordAside.value_or(m_panel["password"].text());
}

} // namespace orv
