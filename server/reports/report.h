#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace orv::server {

enum class Tone { Plain, Muted, Right, Nearly, Wrong, Impossible };

struct Cell
{
    Cell(QString words = {}, Tone colour = Tone::Plain);
    Cell(const char* words, Tone colour = Tone::Plain);
    Cell(int number, Tone colour = Tone::Plain);

    QString text;
    Tone tone;
    std::optional<double> share;    ///< drawn as a bar, from 0 to 1
    std::optional<QString> csvText; ///< where a file needs other words than a reader does
};

struct Column
{
    enum Style {
        Label,  ///< short, on one line
        Prose,  ///< wraps
        Secret, ///< to be copied letter by letter
        Number,
        Mark, ///< one of many narrow, coloured cells
        Bar,
    };

    QString heading;
    Style style;
};

struct Table
{
    QString heading;
    QList<Column> columns; ///< without any headings, the table has no heading row
    QString whenEmpty = "There are no students here yet.";
    QList<QList<Cell>> rows;

    [[nodiscard]] bool hasHeadingRow() const { return !columns.first().heading.isEmpty(); }
};

/// A headline number.
struct Figure
{
    QString value;
    QString label;
};

/// What a report says, whether it ends up as a page, a PDF or a CSV file.
struct Report
{
    QString title;
    QString subject; ///< whom or what it is about
    QList<Figure> figures;
    QList<Table> tables;
    QString note; ///< how to read it
    QString school;
    QDate date;

    /// The tones that its cells use and that need explaining, best first.
    [[nodiscard]] QList<Tone> legend() const;
};

/// Marks scored out of marks available.
struct Tally
{
    int scored = 0;
    int available = 0;
    int answers = 0;

    /// A mark above the maximum counts as the maximum.
    void add(int mark, int maximum);
    Tally& operator+=(const Tally& other);
    [[nodiscard]] double share() const { return available > 0 ? double(scored) / available : 1; }
    /// "75%", or a dash when nothing has been answered.
    [[nodiscard]] QString percent() const;
};

/// The app colours an activity green above three quarters, and a gap mark from three quarters on.
enum class Scale { Activities, GapMarks };

[[nodiscard]] Tone toneOf(double share, Scale scale);
/// A coloured bar with its percentage, or `whenUnanswered`.
[[nodiscard]] Cell scoreCell(const Tally& tally, Scale scale, const char* whenUnanswered);
/// An uncoloured bar.
[[nodiscard]] Cell barCell(const QString& text, double part, double whole);
/// A dash on a page, and nothing in a file.
[[nodiscard]] Cell blankCell();
[[nodiscard]] Cell dateCell(const QDateTime& time, const char* whenNever);
/// "3 of 8"
[[nodiscard]] QString outOf(qsizetype some, qsizetype all);
[[nodiscard]] QString longDate(QDate date);

} // namespace orv::server
