#pragma once

#include "bank/bankrecord.h"
#include "tests/support/testapp.h"

namespace orv::test {

/// Works the activities as a student does, with taps, drags and typing.
class Student
{
public:
    explicit Student(TestApp& app);

    void openTopic(const QString& topic);
    void openActivity(ActivityKind kind);
    void leave(ActivityKind kind);

    /// Answers the question on show, which sends one save. A sequence can only be got right.
    void answer(ActivityKind kind, const BankRecord& record, bool rightly, int question = 1);

    /// Drags a sort-it card by its middle, so that its top is let go at this y.
    void sortCard(int item, double y);
    /// Drags a sequencing card to a slot.
    void moveEvent(const QString& text, int slot);
    [[nodiscard]] QQuickItem& eventCard(const QString& text);

private:
    void sortAll(const BankRecord& record, bool rightly);
    void dragCard(const QQuickItem& card, double y);

    TestApp& m_app;
};

[[nodiscard]] QString tileOf(ActivityKind kind);

} // namespace orv::test
