#pragma once

#include <QString>

#include <initializer_list>
#include <span>
#include <utility>

namespace orv {

class Clip;
class FormReply;

/// What is wrong with a box of a form, said in place of its name until the form is sent again.
namespace fieldproblems {

/// A field of a request, and the box of the form that it is sent from.
using FieldOfBox = std::pair<const char*, const char*>;

/// Says the fault that a rule of `accountfields` found, or clears what the box said. True if
/// there is none.
bool check(Clip& box, const char* fault);
void show(Clip& box, const QString& problem);
void clear(Clip& form, std::span<const char* const> boxes);

/// Shows the reason of a refused reply beside the box that it names. False if it names none of
/// these fields.
bool showRefusal(Clip& form, const FormReply& reply, std::initializer_list<FieldOfBox> fields);

} // namespace fieldproblems
} // namespace orv
