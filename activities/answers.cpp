/*
 * Judges answers given with one tap, forgiving differences of case and spacing, and gathers and
 * orders the choices on offer.
 */
#include "activities/answers.h"

#include <QRandomGenerator>

namespace orv {
namespace {

constexpr qsizetype mostAnswers = 6;

QString squeezed(const QString& text)
{
    return text.toUpper().removeIf([](QChar character) { return character.isSpace(); });
}

} // namespace

bool isRightVerdict(bool answer, const QString& trueorfalse)
{
    QString expected = trueorfalse.toUpper();
    if (const qsizetype space = expected.indexOf(u' '); space >= 0)
        expected.remove(space, 1);
    return expected == (answer ? u"TRUE" : u"FALSE");
}

bool isRightOption(const QString& option, const QString& correctanswer)
{
    return squeezed(option) == squeezed(correctanswer);
}

// Each place from the last down swaps with a random one at or below it, itself included, so an
// option may also stay where it is.
void ShuffleArray(QStringList& options, QRandomGenerator& random)
{
    for (int last = static_cast<int>(options.size()) - 1; last > 0; --last)
        options.swapItemsAt(last, random.bounded(last + 1));
}

QStringList allmatching2answers(const Round& round, const AvailableSet& padding)
{
    QStringList answers;
    const auto fill = [&answers](const auto& records, qsizetype limit) {
        for (const BankRecord* record : records) {
            if (answers.size() < limit)
                answers.append((*record)["answer"]);
        }
    };
    // Stopping the padding at five keeps a place for the round's head, which holds the right
    // answer. Duplicates go only after the counting, so fewer than six may remain even when there
    // were plenty of records.
    fill(padding, mostAnswers - 1);
    fill(round, mostAnswers);
    answers.sort();
    answers.removeDuplicates();
    return answers;
}

} // namespace orv
