#include "common/gapformat.h"

#include <algorithm>

namespace orv {
namespace {

constexpr std::array<const char*, examBoardCount> boards{"Edexcel", "AQA", "OCR", "WJEC", "Other"};

} // namespace

QString examBoardName(int board)
{
    return boards.at(static_cast<std::size_t>(board - 1));
}

int examBoardNamed(const QString& name)
{
    return static_cast<int>(std::find(boards.begin(), boards.end() - 1, name) - boards.begin()) + 1;
}

QString decodeSkill(QString skill)
{
    constexpr int run = 10;
    constexpr int poundRun = 14;
    // The order matters: an escaped per cent sign can begin an escaped plus.
    return skill.replace(commaEscape, ",")
        .replace(QString(run, u'-'), "'")
        .replace(QString(run, u'~'), "'")
        .replace(QString(run, u'>'), "%")
        .replace("%2B", "+")
        .replace(QString(poundRun, u'£'), "&");
}

} // namespace orv
