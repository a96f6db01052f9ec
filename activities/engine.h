#pragma once

#include "activities/round.h"
#include "shell/outbox.h"

#include <QObject>

namespace orv {

class Clip;
struct Shell;

/// What an answer has earned, and how the activity goes on from it.
struct Mark
{
    enum class Then {
        OfferNext,       ///< once the save is accepted
        OfferNextAtOnce, ///< without waiting for that
        MoveOn,          ///< by itself, a second after the save is accepted
    };

    int score = 0;
    Then then = Then::OfferNext;
    std::optional<bool> scoretosend;

    /// The mark of a question that is answered with one tap.
    [[nodiscard]] static Mark outOfOne(bool right);
};

/// What surrounds the record that is being asked.
struct Asking
{
    const Round& round; ///< with that record at its head
    /// In a homework run, whose rounds hold one record, all those of its topic. Otherwise none.
    AvailableSet padding;
};

/// What one kind of activity supplies: its display, its marking and its re-arming. Rounds, saves
/// and the way from one question to the next are the same for all, and belong to Engines.
class Engine : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] ActivityKind kind() const { return m_kind; }
    [[nodiscard]] Clip& panel() const { return m_panel; }

    /// Draws the record afresh. Nothing is marked until it is asked.
    virtual void setupquestion(const BankRecord& record) = 0;
    /// Arms the answer controls of the record that has been set up.
    virtual void ask(const Asking& asking) = 0;
    /// Lets the question be answered again, since its mark was not saved.
    virtual void rearm(SaveFault fault) = 0;
    /// Asks the record's next question, if it has more than one and any is left.
    virtual bool askFurther() { return false; }

    /// Hides what a preview has no use for, or shows it again.
    virtual void setPreviewing(bool previewing);

signals:
    void marked(const orv::Mark& mark);

protected:
    Engine(const Shell& shell, ActivityKind kind);

private:
    const ActivityKind m_kind;
    Clip& m_panel;
};

} // namespace orv
