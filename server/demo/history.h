#pragma once

#include "server/storage/accounts.h"
#include "server/storage/gaps.h"
#include "server/storage/tasks.h"

#include <QRandomGenerator>

namespace orv::server {

/// Invents what a demo student has done. The same seed gives the same student.
class InventedHistory
{
public:
    InventedHistory(Sql& sql, Account student, quint32 seed, QDateTime now);

    /// Works through some of each topic, and earns the points and sign-ins to match.
    void revise(const QStringList& topics);
    /// Answers a task that the student has been set: usually all of it, sometimes part or none.
    void doHomework(const Task& task);
    void enterMarks(const GapTemplate& sheet);

private:
    /// The same `question` is about as hard for everyone.
    [[nodiscard]] int markOutOf(int maximum, int question);
    [[nodiscard]] int markFor(const TaskItem& item);
    [[nodiscard]] bool chance(double probability)
    {
        return m_random.generateDouble() < probability;
    }

    Sql& m_sql;
    Account m_student;
    QDateTime m_now;
    QRandomGenerator m_random;
    double m_ability;
    double m_effort;
};

} // namespace orv::server
