#include "server/render/html.h"

#include "server/render/look.h"
#include "server/storage/privatefile.h"

namespace orv::server {
namespace {

/// In the order of `Column::Style`.
constexpr std::array columnClasses{"label", "prose", "secret", "number", "mark", "bar"};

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

QString cellMarkup(const Cell& cell, Column::Style style)
{
    QString content = cell.text.toHtmlEscaped();
    if (cell.share) {
        content = QString("<div><s><i style=\"width:%1%\"></i></s><b>%2</b></div>")
                      .arg(QString::number(qRound(100 * *cell.share)), content);
    } else if (style == Column::Mark) {
        content = element("span", "chip", content);
    }
    return element("td", QString(columnClasses.at(style)) + u' ' + look::of(cell.tone).name,
                   content);
}

QString tableMarkup(const Table& table)
{
    const QString heading =
        table.heading.isEmpty() ? QString() : "<h2>" + table.heading.toHtmlEscaped() + "</h2>";
    if (table.rows.isEmpty())
        return heading + paragraph("card empty", table.whenEmpty);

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
            rows += cellMarkup(row[i], table.columns[i].style);
        rows += "</tr>\n";
    }
    return heading
           + element("div", "card scroller",
                     element("table", table.hasHeadingRow() ? "headed" : "lines", rows));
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
