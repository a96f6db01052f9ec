#include "server/forms/forms.h"

#include "common/rollingtoken.h"
#include "server/storage/earlierwordings.h"
#include "server/storage/progress.h"
#include "server/storage/tasks.h"

#include <limits>

namespace orv::server::forms {
namespace {

/// One marked answer, and the whole document that came with it.
struct Save
{
    TaskItem item;
    int mark;
    MarkBook book;

    [[nodiscard]] QString name() const
    {
        return QString("%1 %2 %3").arg(number(item.kind)).arg(item.record).arg(mark);
    }
};

Save readSave(const Fields& fields)
{
    const ActivityKind kind =
        kindNumbered(fields.number("questiontosave", 1, number(activityKinds.back()))).value();
    return {{kind, fields.number("activitynum", 1, std::numeric_limits<int>::max())},
            fields.number("scoring", 0, traits(kind).weight),
            MarkBook::fromJson(kind, fields.raw("jsonfeed"))};
}

/// The new mark always counts. How far the rest of the document does depends on how old it may be.
StoredProgress merged(const QByteArray& stored, const Save& save, Standing standing)
{
    using Prefer = MarkBook::Prefer;
    MarkBook book = MarkBook::fromStored(save.item.kind, stored);
    if (standing != Standing::Cleared)
        book.absorb(save.book, standing == Standing::Current ? Prefer::Other : Prefer::Own);
    carryEarlierWordings(book);
    if (const BankRecord* record = bankRecord(save.item.kind, save.item.record);
        record && save.book.holds(*record))
        book.set(*record, save.mark);
    return StoredProgress(book);
}

/// Moves the sign-in's rolling token on, and says whether the save earns a point.
bool rollToken(SignIn& signIn, const Fields& fields, const Save& save)
{
    const auto cameFrom = [&](const QString& seed) {
        return !seed.isEmpty()
               && sameSecret(RollingToken(fields.text("userid"), seed).text().toLatin1(),
                             fields.raw("token123").toUtf8());
    };
    const bool sameMark = std::exchange(signIn.lastMark, save.name()) == save.name();
    if (cameFrom(signIn.seed)) {
        signIn.previousSeed = std::exchange(signIn.seed, newToken());
        return true;
    }
    // The last reply was lost on the way, so the app is told the same seed again.
    require(cameFrom(signIn.previousSeed), "The rolling token is wrong.");
    return !sameMark;
}

} // namespace

QString saveActivity(Call& call)
{
    const Save save = readSave(call.fields);
    const ActivityKind kind = save.item.kind;
    const Id account = call.caller.account;

    // Everyone's writes go through one thread, so the merge is done here, and again there only if
    // something has changed in between.
    qint64 revision = 0;
    const QByteArray stored = call.read([&](Sql& sql) {
        revision = progress::revision(sql, account, kind);
        return progress::document(sql, account, kind);
    });
    StoredProgress result = merged(stored, save, call.caller.standing);

    return call.write([&](Sql& sql) {
        SignIn signIn = signins::reloaded(sql, call.caller);
        // The save is stored whole even when its point comes too soon to count.
        if (rollToken(signIn, call.fields, save)
            && accounts::takeTurn(sql, account, accounts::Paced::Points, call.now))
            accounts::addPoint(sql, account, call.today());
        if (signIn.standing != call.caller.standing
            || progress::revision(sql, account, kind) != revision)
            result = merged(progress::document(sql, account, kind), save, signIn.standing);
        progress::store(sql, account, kind, result);
        tasks::recordMark(sql, account, save.item, save.mark);
        signins::recordSave(sql, signIn);
        return signIn.seed;
    });
}

} // namespace orv::server::forms
