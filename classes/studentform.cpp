#include "classes/studentform.h"

#include "common/accountfields.h"
#include "common/sessionstate.h"
#include "platform/clip.h"
#include "platform/shaker.h"
#include "shell/appserver.h"
#include "shell/charactersets.h"
#include "shell/fieldproblems.h"
#include "shell/overlays.h"
#include "shell/shell.h"

namespace orv {
namespace {

constexpr std::array boxes{"userid", "classname", "emailaddress", "adminnumber", "yeargroup"};

QString markerOf(const QString& box)
{
    return box == u"adminnumber" ? QStringLiteral("admissionshake") : box + "shake";
}

} // namespace

StudentForm::StudentForm(const Shell& shell, Clip& panel)
    : m_shell(shell)
    , m_panel(panel)
{
    const std::pair<const char*, const QString&> restrictions[] = {
        {"userid", characters::capitalsAndDigits},     {"classname", characters::capitalsAndDigits},
        {"password", characters::studentPassword},     {"emailaddress", characters::emailAddress},
        {"adminnumber", characters::lettersAndDigits}, {"yeargroup", characters::digits}};
    for (const auto& [box, allowed] : restrictions)
        m_panel[box].restrictTo(allowed).sayTakes(characters::takes(allowed));
}

void StudentForm::fill(const StudentDetails& student)
{
    fieldproblems::clear(m_panel, boxes);
    m_filledEmail = student.email;
    m_panel["schoolid"].setText(m_shell.session.school);
    m_panel["userid"].setText(student.userid);
    m_panel["classname"].setText(student.classname);
    m_panel["emailaddress"].setText(student.email);
    m_panel["adminnumber"].setText(student.adminnumber);
    m_panel["yeargroup"].setText(student.yeargroup);
}

StudentDetails StudentForm::details()
{
    return {.userid = m_panel["userid"].text(),
            .classname = m_panel["classname"].text(),
            .email = m_panel["emailaddress"].text(),
            .adminnumber = m_panel["adminnumber"].text(),
            .yeargroup = m_panel["yeargroup"].text()};
}

bool StudentForm::require(std::initializer_list<const char*> boxes)
{
    bool complete = true;
    for (const char* box : boxes) {
        if (m_panel[box].text().isEmpty()) {
            fieldproblems::show(m_panel[box], tr("Please fill this in."));
            m_shell.shaker.shake(m_panel[markerOf(box)]);
            complete = false;
        }
    }
    return complete;
}

bool StudentForm::validate(std::initializer_list<const char*> required)
{
    const bool complete = require(required);
    const bool sound = check();
    return complete && sound;
}

bool StudentForm::check()
{
    using namespace accountfields;
    const StudentDetails typed = details();
    // An empty box has been shaken already.
    const auto checked = [this](const char* box, const QString& text, auto rule) {
        return text.isEmpty() || fieldproblems::check(m_panel[box], rule(text));
    };
    bool sound = checked("userid", typed.userid, userIdFault);
    sound &= checked("classname", typed.classname, classNameFault);
    sound &= checked("yeargroup", typed.yeargroup, yearGroupFault);
    sound &= checked("adminnumber", typed.adminnumber, admissionNumberFault);
    // The server keeps an address that it took before, by whatever rule it had then.
    sound &= fieldproblems::check(m_panel["emailaddress"], typed.email == m_filledEmail
                                                               ? nullptr
                                                               : mailAddressFault(typed.email));
    return sound;
}

bool StudentForm::showRefusal(const FormReply& reply)
{
    return fieldproblems::showRefusal(m_panel, reply,
                                      {{"userid", "userid"},
                                       {"classname", "classname"},
                                       {"email", "emailaddress"},
                                       {"adminnumber", "adminnumber"},
                                       {"yeargroup", "yeargroup"}});
}

void StudentForm::save(const FormRequest& request, std::function<void(const FormReply&)> onReply)
{
    Overlays& overlays = m_shell.overlays;
    m_shell.session.yeargroup = QStringLiteral("STAFF");
    overlays.blockInput();
    overlays.fadedbackground.fadeTo(1, {1s});
    overlays.saving.fadeTo(1, {1s});
    m_shell.server.post(request, [&overlays, onReply = std::move(onReply)](const FormReply& reply) {
        overlays.releaseInput();
        overlays.fadedbackground.fadeTo(0, {1s});
        overlays.saving.fadeTo(0, {1s});
        onReply(reply);
    });
}

} // namespace orv
