#pragma once

#include "common/classrequests.h"
#include "platform/timing.h"

#include <initializer_list>

namespace orv {

class Clip;
struct Shell;

/// What the forms for a new and for an existing student have in common.
class StudentForm
{
public:
    StudentForm(const Shell& shell, Clip& panel);

    void fill(const StudentDetails& student);
    [[nodiscard]] StudentDetails details();

    /// Whether all of these boxes hold text. Shakes the marker of each that does not.
    [[nodiscard]] bool require(std::initializer_list<const char*> boxes);

    /// Sends a save, and blocks input until it has been answered or has failed.
    void save(const FormRequest& request, std::function<void(const QString& success)> onReply);

private:
    const Shell& m_shell;
    Clip& m_panel;
};

} // namespace orv
