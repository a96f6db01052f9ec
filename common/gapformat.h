#pragma once

#include <QString>

#include <array>

// What the app and the server must agree on about gap sheets and their templates.

namespace orv {

/// A save carries this many outcomes, so no template may have more questions.
inline constexpr int mostGapQuestions = 64;
/// The most that a template's question may be worth, and so the most digits that a mark has.
inline constexpr int highestGapMark = 999;
inline constexpr int gapMarkDigits = [] {
    int digits = 1;
    for (int rest = highestGapMark; rest >= 10; rest /= 10)
        ++digits;
    return digits;
}();

/// Edexcel, AQA, OCR, WJEC and any other, numbered from 1.
inline constexpr int examBoardCount = 5;
[[nodiscard]] QString examBoardName(int board);
/// The last board for any text that is not exactly the name of an earlier one.
[[nodiscard]] int examBoardNamed(const QString& name);

inline constexpr char commaEscape[] = "@@@@@@@@@@";
[[nodiscard]] QString decodeSkill(QString skill);

/// The lines of a template's CSV file, counted from 0.
namespace templateline {
inline constexpr qsizetype school = 1;
inline constexpr qsizetype name = 6;
inline constexpr qsizetype year = 7;
inline constexpr qsizetype board = 8;
inline constexpr qsizetype id = 9;
inline constexpr qsizetype firstQuestion = 10;

/// The form fields that carry the lines from firstQuestion on, each whole.
inline constexpr std::array questionFields{"questionnumbers", "questionobjectives",
                                           "questionmarks",   "FF1",
                                           "FF1answers",      "FF2",
                                           "FF2answers",      "weblinks"};
inline constexpr qsizetype count = firstQuestion + std::ssize(questionFields);
} // namespace templateline

} // namespace orv
