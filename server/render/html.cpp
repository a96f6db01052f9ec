#include "server/render/html.h"

#include "server/render/look.h"
#include "server/storage/privatefile.h"

#include <algorithm>

namespace orv::server {
namespace {

/// In the order of `Column::Style`.
constexpr std::array columnClasses{"label", "prose", "secret", "number", "mark", "bar"};
/// A word of a label up to this long, such as a user id, is never broken. A longer one, such as a
/// long class name, may break where it must.
constexpr qsizetype longestWholeWord = 10;
/// A phone shows each row of a table of more columns as a name over the rest of the row.
constexpr qsizetype mostColumnsOnPhones = 5;
/// The widths of page, in CSS pixels, below which a table may fold: a phone's, and then widths
/// that a window or a view may give. A table folds below the first that it needs.
constexpr std::array foldWidths{400, 480, 560, 640, 800, 960, 1280};

QString element(const char* tag, const QString& classes, const QString& markup)
{
    return QString("<%1 class=\"%2\">%3</%1>").arg(tag, classes, markup);
}

QString paragraph(const char* classes, const QString& text)
{
    return text.isEmpty() ? QString() : element("p", classes, text.toHtmlEscaped());
}

QString styleSheet()
{
    QString css = QString(":root{--paper:%1;--ink:%2;--muted:%3;--line:%4;--brand:%5}\n")
                      .arg(look::paper, look::ink, look::muted, look::line, look::brand);
    for (const look::ToneLook& tone : look::tones) {
        css += QString(".%1{--text:%2;--ground:%3;--bar:%4;--symbol:\"%5\"}\n")
                   .arg(tone.name, tone.text, tone.ground, tone.bar, tone.symbol);
    }
    css += readFile(":/pages/page.css");
    const QString fold = QString::fromUtf8(readFile(":/pages/fold.css")).section("*/", 1);
    for (const int width : foldWidths)
        css += QString("@media (max-width: %1px) {%2}\n")
                   .arg(width)
                   .arg(QString(fold).replace(".folds", QString(".folds-%1").arg(width)));
    return css;
}

bool isLongWord(const QString& word)
{
    return word.size() > longestWholeWord;
}

/// Only a word too long for any column, such as a long class name, may break where it must.
QString labelMarkup(const QString& text)
{
    QStringList words = text.split(u' ');
    for (QString& word : words)
        word =
            isLongWord(word) ? element("span", "long", word.toHtmlEscaped()) : word.toHtmlEscaped();
    return words.join(u' ');
}

/// Each cell of a table that folds says which column it is in, to stand beside it once folded.
QString cellMarkup(const Cell& cell, const Column& column, bool folds)
{
    const Column::Style style = column.style;
    QString content = style == Column::Label ? labelMarkup(cell.text) : cell.text.toHtmlEscaped();
    if (cell.share) {
        content = QString("<div><s><i style=\"width:%1%\"></i></s><b>%2</b></div>")
                      .arg(QString::number(qRound(100 * *cell.share)), content);
    } else if (style == Column::Mark) {
        content = element("span", "chip", content);
    }
    const QString classes = QString(columnClasses.at(style)) + u' ' + look::of(cell.tone).name;
    if (!folds)
        return element("td", classes, content);
    return QString("<td class=\"%1\" data-column=\"%2\">%3</td>")
        .arg(classes, column.heading.toHtmlEscaped(), content);
}

/// What a column needs, in CSS pixels at the page's type size, padding included: its longest
/// word, since a label wraps between words, or the least that its style lets it shrink to.
double leastWidth(const Table& table, qsizetype index)
{
    constexpr double perLetter = 8.5;
    constexpr double padding = 12;
    const Column& column = table.columns[index];
    switch (column.style) {
    case Column::Prose:
        return 120 + padding;
    case Column::Bar:
        return 140 + padding;
    default:
        break;
    }
    qsizetype longest = 0;
    const auto take = [&](const QString& text) {
        const QStringList words =
            column.style == Column::Label ? text.split(u' ') : QStringList{text};
        for (const QString& word : words)
            longest = std::max(longest, word.size());
    };
    for (const QList<Cell>& row : table.rows)
        take(row[index].text);
    double width = static_cast<double>(longest) * perLetter + padding;
    if (column.style == Column::Mark)
        width += 24; // the chip's padding and symbol
    // A heading wraps between its words too.
    for (const QString& word : column.heading.split(u' '))
        width = std::max(width, static_cast<double>(word.size()) * 7 + padding);
    return width;
}

/// The width of page below which the table's rows fold, if they ever do. A table folds where its
/// columns cannot all stand side by side in the width that its page is given: one of many columns,
/// such as a column of marks for each question, or one with a name too long to keep whole beside
/// the other columns. On a phone, one of more than a few columns folds whatever it needs.
std::optional<int> foldWidth(const Table& table)
{
    if (!table.hasHeadingRow())
        return std::nullopt;
    // The page's and the card's margins, and the row's outer padding.
    double needed = 2 * 14 + 2 + 2 * 6;
    for (qsizetype i = 0; i < table.columns.size(); ++i)
        needed += leastWidth(table, i);
    const bool manyColumns = table.columns.size() > mostColumnsOnPhones;
    const bool longWord = std::ranges::any_of(table.rows, [&](const QList<Cell>& row) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (table.columns[i].style == Column::Label
                && std::ranges::any_of(row[i].text.split(u' '), isLongWord))
                return true;
        }
        return false;
    });
    if (needed <= foldWidths.front() && !manyColumns && !longWord)
        return std::nullopt;
    const auto* width = std::ranges::find_if(foldWidths, [&](int each) { return each >= needed; });
    return width == foldWidths.end() ? foldWidths.back() : *width;
}

QString tableMarkup(const Table& table)
{
    const QString heading =
        table.heading.isEmpty() ? QString() : "<h2>" + table.heading.toHtmlEscaped() + "</h2>";
    if (table.rows.isEmpty())
        return heading + paragraph("card empty", table.whenEmpty);

    const std::optional<int> foldsBelow = foldWidth(table);
    const bool folds = foldsBelow.has_value();
    QString rows;
    if (table.hasHeadingRow()) {
        rows += "<thead><tr>";
        for (const Column& column : table.columns)
            rows += element("th", columnClasses.at(column.style), column.heading.toHtmlEscaped());
        rows += "</tr></thead>\n";
    }
    for (const QList<Cell>& row : table.rows) {
        rows += "<tr>";
        for (qsizetype i = 0; i < row.size(); ++i)
            rows += cellMarkup(row[i], table.columns[i], folds);
        rows += "</tr>\n";
    }
    return heading
           + element("div", "card scroller",
                     element("table",
                             QString(table.hasHeadingRow() ? "headed" : "lines")
                                 + (folds ? QString(" folds-%1").arg(*foldsBelow) : QString()),
                             rows));
}

} // namespace

QByteArray htmlPage(const QString& title, const QString& subject, const QString& body)
{
    static const QString frame = QString::fromUtf8(readFile(":/pages/frame.html"));
    static const QString css = styleSheet();
    return frame.arg(title.toHtmlEscaped(), subject.toHtmlEscaped(), css, body).toUtf8();
}

QByteArray toHtml(const Report& report, const QString& lead)
{
    QString figures;
    for (const Figure& figure : report.figures)
        figures +=
            element("li", "card",
                    "<b>" + figure.value.toHtmlEscaped() + "</b> " + figure.label.toHtmlEscaped());
    QString legend;
    for (const Tone tone : report.legend())
        legend += element("li", QString("chip ") + look::of(tone).name, look::of(tone).meaning);

    QString body = paragraph("lead", lead) + element("ul", "figures", figures)
                   + element("ul", "legend", legend);
    for (const Table& table : report.tables)
        body += "<section>" + tableMarkup(table) + "</section>\n";
    body += paragraph("note", report.note)
            + paragraph("note", report.school + " · " + longDate(report.date));
    return htmlPage(report.title, report.subject, body);
}

} // namespace orv::server
