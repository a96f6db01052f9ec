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
    return css + readFile(":/pages/page.css");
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

/// A table of many columns, such as one with a column of marks for each question, is too wide for
/// a phone, and so is one with a name too long to keep whole beside other columns: their rows fold.
bool foldsOnPhones(const Table& table)
{
    if (!table.hasHeadingRow())
        return false;
    if (table.columns.size() > mostColumnsOnPhones)
        return true;
    return std::ranges::any_of(table.rows, [&](const QList<Cell>& row) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (table.columns[i].style == Column::Label
                && std::ranges::any_of(row[i].text.split(u' '), isLongWord))
                return true;
        }
        return false;
    });
}

QString tableMarkup(const Table& table)
{
    const QString heading =
        table.heading.isEmpty() ? QString() : "<h2>" + table.heading.toHtmlEscaped() + "</h2>";
    if (table.rows.isEmpty())
        return heading + paragraph("card empty", table.whenEmpty);

    const bool folds = foldsOnPhones(table);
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
                                 + (folds ? " folds" : ""),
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
