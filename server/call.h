#pragma once

#include "common/form.h"
#include "server/failure.h"
#include "server/http/fields.h"
#include "server/services.h"
#include "server/storage/accounts.h"
#include "server/storage/signins.h"

#include <chrono>
#include <optional>

namespace orv::server {

/// One request that has passed the gate, as its handler sees it.
struct Call
{
    Services& services;
    const Fields& fields;
    SignIn caller;
    QDateTime now;
    /// The sign-in cookie that came with the request. A handler that changes it has it sent back.
    QString cookie;
    /// The client's address, for slowing guesses and for the log.
    QString peer;
    /// Sent after a `success` reply's own field, for what the app is to tell the user.
    FormFields replyDetails{};
    /// The reply goes no sooner than this, when set.
    std::optional<std::chrono::steady_clock::time_point> answerNotBefore{};

    template <typename Work>
    [[nodiscard]] auto read(const Work& work) const
    {
        return services.database.read(work);
    }
    template <typename Work>
    auto write(const Work& work) const
    {
        return services.database.write(work);
    }

    [[nodiscard]] QDate today() const { return now.date(); }
    /// A field that holds a scrambled password.
    [[nodiscard]] QString password(const QByteArray& key) const;
    [[nodiscard]] int yeargroup(const QByteArray& key = "yeargroup") const;
    /// The year group that the field names, in the caller's own school.
    [[nodiscard]] Group year(const QByteArray& key = "yeargroup") const;
    /// The same, narrowed by the field `classname`.
    [[nodiscard]] Group group(const QByteArray& key = "yeargroup") const;
};

} // namespace orv::server
