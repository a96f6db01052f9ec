#pragma once

#include "server/storage/sql.h"

namespace orv::server {

/// A student or a member of staff. Staff have no year, class or admission number.
struct Account
{
    Id id = 0;
    Id school = 0;
    QString username;
    bool staff = false;
    QByteArray password; ///< as `storedPassword` makes it
    QString email;
    int leavingYear = 0;
    QString classname;
    QString adminNumber;
    qint64 week = 0; ///< the week in which `weekPoints` were earned
    int weekPoints = 0;
    int totalPoints = 0;
    int signInCount = 0;
    QDateTime lastSignIn; ///< invalid before the first

    /// The points of the week that holds `today`.
    [[nodiscard]] int currentPoints(QDate today) const;
};

/// A class of a school, or with `allClasses` its whole year group.
struct Group
{
    Id school = 0;
    int leavingYear = 0;
    QString classname;
};

struct TemporaryPassword
{
    QByteArray digest;
    QDateTime issued;
};

namespace accounts {

/// Both refuse a user id that is taken, and any text that the app's own forms could not hold.
Id add(Sql& sql, const Account& account);
void update(Sql& sql, const Account& account);

[[nodiscard]] std::optional<Account> withId(Sql& sql, Id id);
[[nodiscard]] std::optional<Account> named(Sql& sql, Id school, const QString& username);
[[nodiscard]] std::vector<Account> withEmail(Sql& sql, Id school, const QString& email);

/// Refuses an id that is not one of this school's students.
[[nodiscard]] Account student(Sql& sql, Id school, Id id);
/// By user id.
[[nodiscard]] std::vector<Account> students(Sql& sql, Id school);
/// By class, then user id.
[[nodiscard]] std::vector<Account> students(Sql& sql, const Group& group);
[[nodiscard]] std::vector<QString> classes(Sql& sql, Id school, int leavingYear);

/// The school id and user id, as the log names an account.
[[nodiscard]] QString describe(Sql& sql, Id account);
/// Removes a member of staff and everything that hangs on them, their sign-ins included.
void removeStaff(Sql& sql, Id school, const QString& username);

/// What an account may do only so often.
enum class Paced { Points, ExportMails };
/// Counts one more, unless that would go past its pace.
[[nodiscard]] bool takeTurn(Sql& sql, Id account, Paced what, const QDateTime& now);

void addPoint(Sql& sql, Id account, QDate today);
void clearPoints(Sql& sql, Id school);
void removeDeletedStudents(Sql& sql, Id school);
void removeAllStudents(Sql& sql, Id school);

[[nodiscard]] std::optional<TemporaryPassword> temporaryPassword(Sql& sql, Id account);
void setTemporaryPassword(Sql& sql, Id account, const TemporaryPassword& password);
void dropTemporaryPassword(Sql& sql, Id account);

} // namespace accounts
} // namespace orv::server
