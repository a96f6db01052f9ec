#pragma once

#include "common/form.h"
#include "common/loosevalue.h"
#include "common/paths.h"
#include "server/http/exchange.h"
#include "server/services.h"
#include "server/storage/gaps.h"

#include <QTemporaryDir>

namespace orv::server {

/// Someone who is signed in.
struct User
{
    Id id = 0;
    Id school = 0;
    QString name;
    QString token;
    QString seed;
};

inline constexpr char testPassword[] = "Secret1";

/// A server without a network and with a clock that the test sets. It has two schools, "HILL" and
/// "VALE"; every password in them is `testPassword`.
class TestServer
{
public:
    TestServer();

    /// The fields with which the app names the user and the school on this path, and then `fields`.
    [[nodiscard]] static FormFields from(const User& user, const QByteArray& path,
                                         const FormFields& fields);

    HttpResponse send(HttpRequest::Method method, const QByteArray& path, const FormFields& fields,
                      const QByteArray& accept = {});
    /// The value of the reply's one field.
    QString post(const QByteArray& path, const FormFields& fields);
    QString post(const User& user, const QByteArray& path, const FormFields& fields = {});
    [[nodiscard]] LooseValue ask(const User& user, const QByteArray& path,
                                 const FormFields& fields = {});
    HttpResponse get(const User& user, const QByteArray& path, const FormFields& fields = {},
                     const QByteArray& accept = {});
    /// The page's text, with single spaces where its mark-up was.
    [[nodiscard]] QString read(const User& user, const QByteArray& path,
                               const FormFields& fields = {});

    LooseValue signIn(const QString& name, const QString& password = testPassword);
    /// The same user on a further device.
    [[nodiscard]] User again(User user);
    /// Saves a mark for a true-or-false record in a document that holds `others` too, by
    /// activitynum. The user's seed moves on if it is accepted.
    QString save(User& user, int record, int mark, const std::map<int, int>& others = {});
    QString adminJob(int job, const QString& authentication = testPassword);

    /// Every stored row, as text.
    [[nodiscard]] QByteArray dump();
    /// The mails written since the last call.
    QByteArrayList takeMail();

    QTemporaryDir folder;
    Services services{folder.path()};
    QDateTime now{QDate(2025, 3, 12), QTime(10, 0)}; ///< a Wednesday
    QByteArray cookie;
    /// The client address of the requests that follow.
    QByteArray peer = "127.0.0.1";

    User teacher, ann, ben, cat; ///< Ann and Ben are in 10A, and Cat in 10B
    User otherTeacher, otherStudent;
    GapTemplate sheet; ///< the first school's, with two questions out of 4 and 6

    /// Staff without a class name, signed in.
    User addUser(Id school, const QString& name, const QString& classname = {});
};

/// The 64 outcome fields of a gap save, after `fields`.
[[nodiscard]] FormFields withOutcomes(FormFields fields, const QList<int>& marks);

/// One member of each object of a list, joined by spaces.
[[nodiscard]] QString column(const LooseValue& list, const QString& member);

} // namespace orv::server
