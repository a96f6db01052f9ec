#include "gapanalysis/templatefile.h"

#include "common/loosevalue.h"

#include <QRegularExpression>

namespace orv {
namespace {

// Counted from 1, as a spreadsheet shows them.
constexpr int schoolLine = 2;
constexpr int nameLine = 7;
constexpr int yearLine = 8;
constexpr int boardLine = 9;
constexpr int idLine = 10;
constexpr int firstWholeLine = 11;
constexpr int lastLine = 18;

} // namespace

std::optional<GapTemplateFile> readTemplateFile(const QByteArray& content, const QString& schoolid,
                                                double gapid)
{
    static const QRegularExpression lineEnd(R"(\r\n|[\r\n|])");
    const QStringList lines = QString::fromUtf8(content).split(lineEnd);
    if (lines.size() < lastLine)
        return std::nullopt;

    // Quotes mean nothing here: a comma always ends the field.
    const auto field2 = [&lines](int line) {
        const QString& text = lines[line - 1];
        return text.contains(u',') ? std::optional(text.section(u',', 1, 1)) : std::nullopt;
    };
    const bool isThisTemplate =
        field2(schoolLine) == schoolid && field2(idLine) && toNumber(*field2(idLine)) == gapid;
    if (!isThisTemplate || !field2(nameLine) || !field2(yearLine))
        return std::nullopt;

    const qsizetype board = namedExamBoards.indexOf(field2(boardLine).value_or(QString()));
    GapTemplateFile file{*field2(nameLine), *field2(yearLine),
                         static_cast<int>(board < 0 ? namedExamBoards.size() : board) + 1, gapid};
    std::copy_n(lines.begin() + firstWholeLine - 1, file.lines.size(), file.lines.begin());
    return file;
}

} // namespace orv
