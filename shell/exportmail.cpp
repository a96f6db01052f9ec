/*
 * Words the export bar's messages, drawing the result from the server's reply.
 */
#include "shell/exportmail.h"

#include "common/form.h"

#include <QCoreApplication>

namespace orv::exportmail {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ExportMail", text);
}

} // namespace

QString sending(const QString& address)
{
    return tr("Sending a copy to %1…").arg(address);
}

QString outcome(const FormReply& reply, const QString& typed)
{
    // Only the exact text "true" counts as sent; a reply without it is worded as a failure, with
    // the server's reason if there is one.
    if (reply.success() != u"true") {
        const QString reason = reply.value("reason").value_or(QString());
        return reason.isEmpty() ? tr("The copy was not sent. Please try again.")
                                : tr("Not sent: %1").arg(reason);
    }
    // A student's copy goes to the address on their account, which the server names.
    const QString to = reply.value("to").value_or(typed);
    const QString sent = reply.value("sent").value_or(QString());
    // Both values go in with one arg() call, so a "%2" inside the title is not replaced.
    return sent.isEmpty() ? tr("Sent to %1.").arg(to) : tr("Sent “%1” to %2.").arg(sent, to);
}

QString unreachable()
{
    return tr("The copy was not sent: the server could not be reached. Please try again.");
}

} // namespace orv::exportmail
