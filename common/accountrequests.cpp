#include "common/accountrequests.h"

#include "common/paths.h"
#include "common/sessionstate.h"
#include "common/version.h"

namespace orv::request {

FormRequest notice()
{
    return {path::notice, {{"versionnumber", version}}};
}

FormRequest signIn(const QString& schoolname, const QString& userid, const QString& passwordid)
{
    return {path::signIn,
            {{"schoolname", schoolname},
             {"userid", userid},
             {"passwordid", passwordid},
             {"versionnumber", version}}};
}

FormRequest centralAccountSignIn(const SessionState& session, const QString& username,
                                 const QString& passwordid)
{
    return {path::centralAccountSignIn,
            {{"schoolid", session.schoolid},
             {"username", username},
             {"passwordid", passwordid},
             {"versionnumber", version}}};
}

FormRequest noAccountSignIn(const QString& schoolname)
{
    return {path::noAccountSignIn, {{"schoolid", schoolname}}};
}

FormRequest forgottenPassword(const QString& schoolname, const QString& emailaddress)
{
    return {path::forgottenPassword, {{"schoolname", schoolname}, {"emailaddress", emailaddress}}};
}

FormRequest saveProfile(const SessionState& session, const QString& emailaddress,
                        const QString& newpassword)
{
    return {path::saveProfile,
            {{"schoolid", session.schoolid},
             {"userid", session.userid},
             {"emailaddress", emailaddress},
             {"newpassword", newpassword}}};
}

FormRequest emailExport(const SessionState& session, const QString& emailaddress)
{
    return {path::emailExport,
            {{"schoolid", session.schoolid},
             {"emailaddress", emailaddress},
             {"userid", session.userid}}};
}

} // namespace orv::request
