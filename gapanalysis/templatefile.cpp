/*
 * Turns the raw bytes of a template into lines, checks its school and id against the caller's, and
 * only then copies out its names and question lines. A failed check gives nothing rather than a
 * part-filled template.
 */
#include "gapanalysis/templatefile.h"

#include "common/loosevalue.h"

#include <QRegularExpression>

namespace orv {

std::optional<GapTemplateFile> readTemplateFile(const QByteArray& content, const QString& schoolid,
                                                double gapid)
{
    // The pair is tried first, so that \r\n ends one line and not two. A bar ends a line too:
    // "a\r\nb|c" gives three lines.
    static const QRegularExpression lineEnd(R"(\r\n|[\r\n|])");
    const QStringList lines = QString::fromUtf8(content).split(lineEnd);
    if (lines.size() < templateline::count)
        return std::nullopt;

    // Quotes mean nothing here: a comma always ends the field.
    const auto field2 = [&lines](qsizetype line) {
        const QString& text = lines[line];
        return text.contains(u',') ? std::optional(text.section(u',', 1, 1)) : std::nullopt;
    };
    // The id must be there before it is read, and is compared as a number, not as text.
    const bool isThisTemplate = field2(templateline::school) == schoolid && field2(templateline::id)
                                && toNumber(*field2(templateline::id)) == gapid;
    if (!isThisTemplate || !field2(templateline::name) || !field2(templateline::year))
        return std::nullopt;

    GapTemplateFile file{*field2(templateline::name), *field2(templateline::year),
                         examBoardNamed(field2(templateline::board).value_or(QString())), gapid};
    std::copy_n(lines.begin() + templateline::firstQuestion, file.lines.size(), file.lines.begin());
    return file;
}

} // namespace orv
