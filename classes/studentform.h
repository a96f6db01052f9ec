#pragma once

#include "common/classrequests.h"
#include "platform/timing.h"

#include <QCoreApplication>

#include <initializer_list>

namespace orv {

class Clip;
struct Shell;

/// What the forms for a new and for an existing student have in common.
class StudentForm
{
    Q_DECLARE_TR_FUNCTIONS(StudentForm)

public:
    StudentForm(const Shell& shell, Clip& panel);

    /// Also clears what the boxes said was wrong.
    void fill(const StudentDetails& student);
    [[nodiscard]] StudentDetails details();

    /// Whether all of these boxes hold text. Shakes the marker of each that does not.
    [[nodiscard]] bool require(std::initializer_list<const char*> boxes);
    /// Whether these boxes are filled and every box holds what the server takes, as far as the app
    /// can tell. Says beside each box at once what is wrong with it, not only beside the first.
    [[nodiscard]] bool validate(std::initializer_list<const char*> required);

    /// Sends a save, and blocks input until it has been answered or has failed.
    void save(const FormRequest& request, std::function<void(const FormReply& reply)> onReply);
    /// Shows a refusal beside the box that it names. False if it names no box of these.
    bool showRefusal(const FormReply& reply);

private:
    /// Says beside each filled box that does not hold what the server takes what is wrong with it.
    [[nodiscard]] bool check();

    const Shell& m_shell;
    Clip& m_panel;
    QString m_filledEmail; ///< an address that the server holds already, however it looks
};

} // namespace orv
