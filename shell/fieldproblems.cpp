/*
 * Puts problems beside form boxes through each box's "problem" value, where an empty text clears
 * it.
 */
#include "shell/fieldproblems.h"

#include "common/form.h"
#include "platform/clip.h"

#include <QCoreApplication>

namespace orv::fieldproblems {

// A null fault means that the box passed.
bool check(Clip& box, const char* fault)
{
    show(box, fault ? QCoreApplication::translate("AccountFields", fault) : QString());
    return !fault;
}

void show(Clip& box, const QString& problem)
{
    box.set("problem", problem);
}

void clear(Clip& form, std::span<const char* const> boxes)
{
    for (const char* box : boxes)
        show(form[box], {});
}

// Also returns false when the field matches but the reason is empty, so the caller must then
// report the refusal itself.
bool showRefusal(Clip& form, const FormReply& reply, std::initializer_list<FieldOfBox> fields)
{
    const QString named = reply.value("field").value_or(QString());
    const QString reason = reply.value("reason").value_or(QString());
    for (const auto& [field, box] : fields) {
        if (named == QLatin1String(field) && !reason.isEmpty()) {
            show(form[box], reason);
            return true;
        }
    }
    return false;
}

} // namespace orv::fieldproblems
