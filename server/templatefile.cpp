/*
 * Writes a gap template as rows of cells and reads such a file back. Both directions rest on one
 * fixed layout: ten head rows, then eight question rows in which column 0 is the label and each
 * further column is a question. Every line read goes through cellsOf() before its values are
 * checked, and a value that breaks a rule is refused through require(). The row order in
 * templateQuestionRows() and the reading order in questionFrom() must change together.
 */
#include "server/templatefile.h"

#include "server/calendar.h"
#include "server/csv.h"
#include "server/failure.h"

#include <QRegularExpression>
#include <QUrl>

namespace orv::server {
namespace {

// Both limits count UTF-16 units, as QString::size() does. The name is measured after its spaces
// are tidied, a cell before.
constexpr qsizetype longestName = 120;
constexpr qsizetype longestCell = 1000;

QStringList cellsOf(const QString& line)
{
    // Tab (\x09) is left out of the refused range, because simplified() below turns it into a
    // space. The test is on the raw line, so quoting a bar does not let it through.
    static const QRegularExpression lineBreaker(R"([|\x00-\x08\x0a-\x1f])");
    require(!line.contains(lineBreaker),
            "A template cannot hold \"|\" or a line break inside a cell.");
    QStringList cells = csvCells(line);
    for (QString& cell : cells) {
        require(cell.size() <= longestCell, "A cell is too long.");
        cell = cell.simplified();
    }
    // A spreadsheet pads every line to the length of the longest.
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells;
}

// Undoes the comma escape of templateHeadRows() before measuring, so an escaped comma counts as
// one character.
QString checkedName(QString name)
{
    name = name.replace(commaEscape, ",").simplified();
    require(!name.isEmpty() && name.size() <= longestName,
            "The template's name is empty or too long.");
    return name;
}

// Needs eight rows, as it reads them by index.
GapQuestion questionFrom(const CsvRows& rows, qsizetype column)
{
    qsizetype row = 0;
    // Each call steps down one row. Rows lose their empty cells at the end, so value() gives an
    // empty string where a row is too short.
    const auto next = [&] { return rows[row++].value(column); };
    bool isNumber = false;
    // Braces fix the order of the calls from left to right, so each field gets the row meant for
    // it.
    GapQuestion question{
        next(), decodeSkill(next()), next().toInt(&isNumber), next(), next(), next(), next(),
        next()};

    require(!question.questionno.isEmpty(), "Every question needs a number.");
    // toInt() gives 0 for text that is not a number, and 0 is an allowed mark, so only the flag
    // tells a blank cell from a real 0.
    require(isNumber && question.mark >= 0 && question.mark <= highestGapMark,
            "Every question needs a whole number as its mark.");
    // The app loads a link as it is, so it must not name a local file or a script.
    const QString scheme = QUrl(question.link).scheme();
    require(question.link.isEmpty() || scheme == "https" || scheme == "http",
            "A web link must start with https:// or http://.");
    return question;
}

} // namespace

// The position of a row is its line number in the file: a row added or moved here would shift the
// lines that the app and readTemplateFile() look up.
CsvRows templateHeadRows(const GapTemplate& sheet)
{
    return {{"BrindleOrv", "Gap analysis template"},
            {"School id (keep)", QString::number(sheet.school)},
            {"How to edit",
             "Give each question one column in lines 11 to 18. Keep every line where it is."},
            {"Limits", QString("Up to %1 questions. No line breaks or vertical bars in a cell.")
                           .arg(mostGapQuestions)},
            {"Saved marks", "They stay with their column. Add new questions at the end."},
            {"Exam boards", "Edexcel / AQA / OCR / WJEC / Other"},
            // The app cuts the name at its first comma, quoted or not.
            {"Name", QString(sheet.name).replace(",", commaEscape)},
            {"Year group", QString::number(sheet.yeargroup)},
            {"Exam board", examBoardName(sheet.board)},
            {"Template id (keep)", QString::number(sheet.id)}};
}

// Turns the questions on their side: two questions worth 5 and 3 marks make the row "Marks", "5",
// "3".
CsvRows templateQuestionRows(const GapTemplate& sheet)
{
    CsvRows rows{{"Question"}, {"Skill"},          {"Marks"},    {"Feed-forward 1"},
                 {"Answer 1"}, {"Feed-forward 2"}, {"Answer 2"}, {"Web link"}};
    for (const GapQuestion& question : sheet.questions) {
        const QStringList column{
            question.questionno, question.skill,     QString::number(question.mark),
            question.ff1,        question.ff1answer, question.ff2,
            question.ff2answer,  question.link};
        for (qsizetype row = 0; row < rows.size(); ++row)
            rows[row] << column[row];
    }
    return rows;
}

// An unescaped comma outside quotes splits the cell, and only the part before it is kept.
QString readTemplateName(const QString& cell)
{
    return checkedName(cellsOf(cell).value(0));
}

std::vector<GapQuestion> readQuestionLines(const QStringList& lines)
{
    CsvRows rows;
    qsizetype columns = 0;
    for (const QString& line : lines) {
        rows << cellsOf(line);
        // The widest row decides how many questions there are, as the others may have lost empty
        // cells. If one row has a label and three cells and the rest a label and two, three
        // questions are read.
        columns = std::max(columns, rows.last().size());
    }
    require(columns > 1, "The template has no questions.");
    require(columns - 1 <= mostGapQuestions, "A template can have at most 64 questions.");

    std::vector<GapQuestion> questions;
    // A blank column between two questions is not skipped: questionFrom() refuses it for having no
    // number.
    for (qsizetype column = 1; column < columns; ++column)
        questions.push_back(questionFrom(rows, column));
    return questions;
}

GapTemplate readTemplateFile(const QByteArray& content)
{
    // \r\n comes first so that a Windows line end splits once. Taken as two, it would add an empty
    // line after each line and move every fixed line number.
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    const QStringList lines = QString::fromUtf8(content).split(lineEnd);
    require(lines.size() >= templateline::count, "A template file has 18 lines.");
    const auto valueOn = [&](qsizetype line) { return cellsOf(lines[line]).value(1); };

    // A blank or a word becomes 0 here, which the range check then refuses.
    const int yeargroup = valueOn(templateline::year).toInt();
    require(yeargroup >= firstYearGroup && yeargroup <= lastYearGroup,
            "The year group must be 1 to 13.");
    return {.name = checkedName(valueOn(templateline::name)),
            .yeargroup = yeargroup,
            .board = examBoardNamed(valueOn(templateline::board)),
            .questions = readQuestionLines(
                lines.first(templateline::count).sliced(templateline::firstQuestion))};
}

} // namespace orv::server
