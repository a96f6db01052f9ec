#pragma once

#include "marking/answeraccepted.h"

#include <QStringView>

/// The labels of the picture that a typed answer names by their nouns and letters.
namespace orv::answerlabels {

/// Whether the typed answer names, with its noun, a label of the kind asked for by a letter that
/// is none of the accepted answers' and that the question does not name with that noun: "zone A
/// zone B" where zone B is the answer, "industry, country A" where the question asks of country
/// C. The nouns are those that the accepted answers or the question write before a letter and
/// the kind of thing that the question asks for ("Which lettered arrow"). "A" after such a noun
/// is the letter where only a mark, the end, another such noun or a letter follows it ("river A,
/// river B"), and so it is first before such a noun and its letter ("A river B"); elsewhere it is
/// an article ("zone a wealthy area").
[[nodiscard]] bool namesAnotherLabel(QStringView typed, const QString& question,
                                     const answeraccepted::Asked& asked);

} // namespace orv::answerlabels
