#pragma once

#include "bank/questionbank.h"
#include "common/coursework.h"
#include "common/form.h"

#include <optional>

namespace orv {

struct SessionState;

/// The answer to any of the three sign-in requests, read whole before anything is taken from it.
class SignInReply
{
public:
    /// Nothing if it has no status, or if it or one of the documents inside it is no JSON.
    [[nodiscard]] static std::optional<SignInReply> read(const FormReply& reply);

    /// "success", or a message for the user.
    [[nodiscard]] QString status() const;
    [[nodiscard]] bool isSuccess() const;
    /// A student without a central-account link, who is to be signed in without one.
    [[nodiscard]] bool wantsNoAccountSignIn() const;
    /// The version that the server announces, if it is newer than this one.
    [[nodiscard]] std::optional<double> newestversion() const;

    /// Replaces what the reply carries, and leaves the rest.
    void applyTo(SessionState& session, Coursework& coursework, QuestionBank& bank) const;

private:
    [[nodiscard]] bool readDocuments();

    LooseValue m_members;
    PerKind<std::optional<ProgressDocument>> m_progress;
    AvailableLists m_lists;
    std::optional<HomeworkTask> m_homework;
    std::optional<HomeworkTask> m_homeworkall;
};

} // namespace orv
