#include "server/forms/forms.h"

#include "server/names.h"
#include "server/reports/catalogue.h"

namespace orv::server::forms {

QString emailExport(Call& call)
{
    // Each refusal is said beside the address, the one box of the export's bar.
    const auto refuseUnless = [](bool condition, const char* reason) {
        if (!condition)
            throw Refusal(QString::fromUtf8(reason), "emailaddress");
    };
    // A student's export goes to the address on their own account, whatever was typed: the
    // school's mail server is not theirs to send to anyone with.
    const QString address =
        call.caller.staff ? call.fields.text("emailaddress").trimmed() : call.read([&](Sql& sql) {
            return accounts::student(sql, call.caller.school, call.caller.account).email;
        });
    refuseUnless(isMailAddress(address), call.caller.staff
                                             ? "That is not an e-mail address."
                                             : "Add an e-mail address in Edit profile first.");
    // The request names no export, so the one that this sign-in opened last is made again.
    const QString& opened = call.caller.lastExport;
    const ReportRoute* route = routeAt(reportRoutes(), opened.section(u'?', 0, 0).toLatin1());
    refuseUnless(route != nullptr, "Open an export first.");
    const Fields query(opened.section(u'?', 1).toLatin1());
    std::optional<ReportTurns::Turn> turn = call.services.reportTurns.take();
    refuseUnless(turn.has_value(),
                 "The server is busy making other reports. Please try again in a moment.");
    QString subject;
    const Message mail = call.services.reportTurns.make([&] {
        const Report report = route->report({call.services, query, call.caller, call.now});
        // Counted before it is sent, so that requests made side by side see each other.
        refuseUnless(call.write([&](Sql& sql) {
            return accounts::takeTurn(sql, call.caller.account, accounts::Paced::ExportMails,
                                      call.now);
        }),
                     "This account has mailed too many exports lately. Please try again in a few "
                     "minutes.");
        subject = report.title + " - " + report.subject;
        return Message{.to = address,
                       .subject = "BrindleOrv: " + subject,
                       .text = "The export that you asked for in BrindleOrv is attached.",
                       .attachment = route->file(report)};
    });
    turn.reset();
    call.services.mailer.send(mail, call.now);
    call.replyDetails = {{"sent", subject}, {"to", address}};
    return done;
}

} // namespace orv::server::forms
