#pragma once

#include "platform/localdatabase.h"

#include <QCoreApplication>

namespace orv {

class Clip;

/// Keeps the last school id and user id between runs, in a table of one row. It never holds a
/// password, and sign-in works without it if the file cannot be used.
class RememberedLoginStore
{
    Q_DECLARE_TR_FUNCTIONS(RememberedLoginStore)

public:
    static constexpr char fileName[] = "databasebrindleorvuser.db";

    RememberedLoginStore(LocalDatabase& database, Clip& loginscreen);

    /// Fills the sign-in screen from the stored row, a moment later.
    void openDatabase();
    /// Replaces the row with what the sign-in screen holds.
    void decidetoaddnew();

private:
    using Rows = LocalDatabase::Rows;

    /// Goes on to the next step only if the statement succeeds.
    void run(const QString& statement, const QVariantList& values,
             std::function<void(const Rows&)> next);
    void onSelected(const Rows& rows);
    void addnew();
    void fillSignInScreen(const Rows& rows);
    void endChain();

    LocalDatabase& m_database;
    Clip& m_loginscreen;
    QList<qint64> m_internaldatabaseids; ///< the rows last read, which the next write deletes
    bool m_chainRunning = false;
    bool m_writeWaiting = false;
};

} // namespace orv
