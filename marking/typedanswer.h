#pragma once

#include "bank/picturefacts.h"

#include <QStringList>

namespace orv {

/// Another question of the same record. Its answers name the picture's other labels, unless it
/// names the letter that is the typed answer: "What type of volcano is Y?" says what Y is.
struct OtherQuestion
{
    QString question;
    QStringList accepted;
};

/// Whether a typed answer to the question says what one of its accepted answers says, as a fair
/// examiner marks a one-line answer. Case, accents, punctuation, a hyphen or a space between
/// words, singular or plural, British or US spelling, a number in words or digits and a unit in
/// any of its usual forms make no difference. An answer may hold an accepted one whole with words
/// that make no further claim, such as "layer", "to the" or words of the question, but never with
/// a negation, a second answer, a comparison, another value or a unit that neither the question
/// nor its answers use. An answer may have a reason or a value beside it ("Coal (65%)", "Stage 3,
/// birth rate falls fast"), run straight on after it as the answer box leaves it without brackets
/// ("oak tree makes its own food"), the compass direction that it goes where the question asks
/// for none ("longshore drift eastwards"), its working before it ("200 - 150 = 50") or after it
/// ("15 (70 - 55)"), unless that offers a second answer of the same kind: another choice of the
/// question, or another of the record's answers, which name the picture's other labels ("D,
/// canopy"), or another label of the picture of the answer's kind, after "and", "then", "or" or a
/// slash or alone ("Coal (65%) then gas"); and a sign on a value beside the answer agrees with the
/// change that the question names ("Y (+2)" is no natural decrease). Where the picture's facts hold
/// values for the answer's label, a value beside it must be one of them, in the part of the picture
/// that the question names ("Coal (65%)" for 1990); such a value may be written straight before or
/// after the answer ("Secondary 50%"), and a label of the picture that shows the value that is the
/// answer may stand beside it ("Ling Fell 678").
[[nodiscard]] bool isRightTypedAnswer(QStringView typed, const QStringList& accepted,
                                      const QString& question,
                                      const QList<OtherQuestion>& others = {},
                                      const QList<PictureFact>& facts = {});

/// Reads once what marking needs of the whole bank and of the word lists, which the first answer
/// marked would otherwise wait for. It may run on any thread, beside marking.
void prepareTypedAnswers();

} // namespace orv
