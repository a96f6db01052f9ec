/*
 * Keeps a painter on a PDF writer, together with a position that moves down the page as callers
 * take height from it. Taking never turns the page, so a caller that wants a block kept whole
 * calls `makeRoom` first. Writing and filling leave the position alone and draw in whatever box
 * they are given.
 */
#include "server/render/pdfsheet.h"

#include "common/version.h"
#include "server/failure.h"
#include "server/render/look.h"

namespace orv::server {
namespace {

// The page sizes in `PdfSheet` hold only at this resolution: A4's 8.27 by 11.69 inches come to
// about 1190 by 1684 units.
constexpr int unitsPerInch = 144;
constexpr double footerHeight = 100;

QFont fontOf(const TextStyle& style)
{
    // The family is found by name among the fonts that `PdfFonts` has registered.
    QFont font("Inter");
    font.setPixelSize(style.size);
    font.setWeight(style.bold ? QFont::DemiBold : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Shaping gives Inter's signs their forms for capitals and figures, as in "A=B-C@D", which no
    // character maps to, and so a reader copies or finds a space where each was. Plain glyphs keep
    // every character that a page shows.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QTextOption optionsOf(const TextStyle& style)
{
    QTextOption options(style.alignment | Qt::AlignVCenter);
    options.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return options;
}

} // namespace

PdfSheet::PdfSheet(QIODevice* output, const QString& title, QString footer)
    : m_writer(output)
    , m_footer(std::move(footer))
{
    m_writer.setTitle(title);
    m_writer.setCreator(appName);
    m_writer.setResolution(unitsPerInch);
    // The layout has no margins of its own, so coordinates start at the corner of the paper and a
    // banner can reach its edges. `take` keeps the side margins.
    m_writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
    if (!m_painter.begin(&m_writer))
        throw Failure("A PDF could not be started.");
    writeFooter();
}

bool PdfSheet::makeRoom(double height)
{
    if (shortfall(height) == 0)
        return false;
    m_writer.newPage();
    ++m_page;
    m_y = margin;
    writeFooter();
    return true;
}

double PdfSheet::shortfall(double height) const
{
    // The usable page ends at 1684 - 100 = 1584, above the footer. From 1500, a height of 100 is
    // therefore 16 short.
    return std::max(0.0, m_y + height - (pageHeight - footerHeight));
}

QRectF PdfSheet::take(double height)
{
    // The box starts at the old position, which the exchange returns while it moves the position
    // on.
    return {margin, std::exchange(m_y, m_y + height), width, height};
}

void PdfSheet::giveBack(double height)
{
    m_y = std::max(margin, m_y - height);
}

QSizeF PdfSheet::measure(const QString& text, const TextStyle& style, double within)
{
    // Uses the same font and options as `write`, so that a box of the measured height holds the
    // text when it is drawn at the same width.
    m_painter.setFont(fontOf(style));
    return m_painter.boundingRect(QRectF(0, 0, within, pageHeight), text, optionsOf(style)).size();
}

void PdfSheet::write(const QRectF& box, const QString& text, const TextStyle& style)
{
    m_painter.setFont(fontOf(style));
    m_painter.setPen(QColor(style.colour));
    m_painter.drawText(box, text, optionsOf(style));
}

void PdfSheet::fill(const QRectF& box, const QColor& colour, double radius)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(colour);
    m_painter.drawRoundedRect(box, radius, radius);
}

// Draws at a fixed place and takes no height, so it can run as soon as a page begins.
void PdfSheet::writeFooter()
{
    const QRectF box(margin, pageHeight - footerHeight, width, footerHeight);
    write(box, m_footer, {17, look::muted});
    write(box, QString("Page %1").arg(m_page), {17, look::muted, false, Qt::AlignRight});
}

} // namespace orv::server
