#pragma once

#include <QString>

#include <limits>

/// How far a slip of the pen may take a word from itself, whatever the word that it lands on.
namespace orv::slipreach {

/// How a word begins, for a slip keeps it: "A" for any vowel, or else its first sound, which is
/// "F" for "ph" and "K" for a hard "c".
[[nodiscard]] QChar onset(QStringView word);

/// Letters left out, added or changed, and two neighbours swapped, each counted once; or one more
/// than the most that matter, once there are sure to be more.
[[nodiscard]] qsizetype slipsBetween(QStringView typed, QStringView wanted,
                                     qsizetype most = std::numeric_limits<qsizetype>::max() - 1);

/// Whether two words in capitals sound alike, roughly: their consonants as respelt, each once, are
/// the same, with the unstressed ending of a longer word said either way. "Shail" sounds as
/// "shale", "youthfull" as "youthful", "chamba" as "chamber" and "trof" as "trough", but
/// "metacity" not as "megacity".
[[nodiscard]] bool soundAlike(QStringView one, QStringView other);

/// Whether a word written in capitals is in reach of the wanted one by slips alone: one in a word
/// of four to eight letters and two in a longer one, and one more where the word still sounds as
/// the wanted one ("Shail" for "Shale"). A word of three letters may have one letter changed or
/// two swapped ("Sau Paulo"). A slip keeps how the word begins: its first letter, a vowel for a
/// vowel, its first sound ("Fotosynthesis") or its first two letters swapped ("Edath").
[[nodiscard]] bool withinReach(QStringView written, QStringView wanted);

} // namespace orv::slipreach
