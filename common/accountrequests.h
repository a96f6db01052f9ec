#pragma once

#include "common/form.h"

namespace orv {
struct SessionState;
}

/// The posts that sign a user in and look after their account. Passwords come scrambled.
namespace orv::request {

[[nodiscard]] FormRequest notice();
[[nodiscard]] FormRequest signIn(const QString& schoolname, const QString& userid,
                                 const QString& passwordid);
[[nodiscard]] FormRequest centralAccountSignIn(const SessionState& session, const QString& username,
                                               const QString& passwordid);
[[nodiscard]] FormRequest noAccountSignIn(const QString& schoolname);
[[nodiscard]] FormRequest forgottenPassword(const QString& schoolname, const QString& emailaddress);
[[nodiscard]] FormRequest saveProfile(const SessionState& session, const QString& emailaddress,
                                      const QString& newpassword);
[[nodiscard]] FormRequest emailExport(const SessionState& session, const QString& emailaddress);

} // namespace orv::request
