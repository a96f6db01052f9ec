#pragma once

#include <QPainter>
#include <QPdfWriter>

namespace orv::server {

struct TextStyle
{
    int size;
    const char* colour;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft;
};

/// A4 pages that are filled from the top down. Lengths are in half points.
class PdfSheet
{
public:
    static constexpr double pageWidth = 1190;
    static constexpr double pageHeight = 1684;
    static constexpr double margin = 72;
    static constexpr double width = pageWidth - 2 * margin;

    PdfSheet(QIODevice* output, const QString& title, QString footer);

    /// Turns the page unless this much more fits on it, and says whether it did.
    bool makeRoom(double height);
    /// How much more than the rest of the page this height needs, or 0 if it fits.
    [[nodiscard]] double shortfall(double height) const;
    /// The next `height` of the page between its margins.
    QRectF take(double height);
    /// Hands back the last `height` taken, to close up under what it held.
    void giveBack(double height);

    [[nodiscard]] QSizeF measure(const QString& text, const TextStyle& style,
                                 double within = width);
    /// Wrapped, and centred between the top and the bottom of `box`.
    void write(const QRectF& box, const QString& text, const TextStyle& style);
    void fill(const QRectF& box, const QColor& colour, double radius = 0);
    [[nodiscard]] QPainter& painter() { return m_painter; }

private:
    void writeFooter();

    QPdfWriter m_writer;
    QPainter m_painter;
    QString m_footer;
    int m_page = 1;
    double m_y = 0;
};

} // namespace orv::server
