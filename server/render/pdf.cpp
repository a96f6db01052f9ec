/*
 * Draws a report as a PDF in memory, from the top down on one `PdfSheet`: banner, figures, legend,
 * tables, then the note. Each step takes its height from the sheet, which moves a shared position
 * down, so the order of the calls is the order on the page. A `PdfFonts` must exist first, since
 * it makes the application object and registers the fonts with which text is measured and drawn.
 */
#include "server/render/pdf.h"

#include "common/version.h"
#include "server/render/look.h"
#include "server/render/pdftable.h"

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSvgRenderer>

namespace orv::server {
namespace {

constexpr double gap = 16;

// Takes all its room before it draws anything, because the height of the ground depends on how the
// texts wrap, and yet the ground must be painted beneath them.
void printBanner(PdfSheet& sheet, const Report& report)
{
    const TextStyle titleStyle{46, look::white, true};
    const TextStyle subjectStyle{25, "#D5E8EA"};
    sheet.take(PdfSheet::margin);
    const QRectF title = sheet.take(sheet.measure(report.title, titleStyle).height());
    // A long class name wraps onto further lines, each of which it is given.
    const QRectF subject =
        sheet.take(std::max(44.0, sheet.measure(report.subject, subjectStyle).height() + 8));
    // A4 is about 1190.6 units wide, so `pageWidth` alone would leave a sliver of paper at the
    // right edge.
    const QRectF banner(0, 0, PdfSheet::pageWidth + 1, sheet.take(36).bottom());
    sheet.take(2 * gap);

    sheet.fill(banner, look::brand);
    QSvgRenderer contours(QString(":/assets/contours.svg"));
    QPainter& painter = sheet.painter();
    // The contours are scaled to cover the whole banner and so may overhang it. The clip cuts them
    // off there, and without the restore it would cut off everything drawn later too.
    painter.save();
    painter.setClipRect(banner);
    contours.render(&painter, QRectF({}, contours.viewBoxF().size().scaled(
                                             banner.size(), Qt::KeepAspectRatioByExpanding)));
    painter.restore();

    sheet.write(title, report.title, titleStyle);
    sheet.write(subject, report.subject, subjectStyle);
}

void printFigures(PdfSheet& sheet, const QList<Figure>& figures)
{
    if (figures.isEmpty())
        return;
    QRectF card = sheet.take(116);
    // The cards and the gaps between them fill the width exactly: two cards in 1046 are (1046 +
    // 16) / 2 - 16 = 515 wide each.
    card.setWidth((card.width() + gap) / static_cast<double>(figures.size()) - gap);
    for (const Figure& figure : figures) {
        sheet.fill(card, look::paper, gap);
        sheet.write(card.adjusted(24, 12, 0, -46), figure.value, {38, look::brand, true});
        sheet.write(card.adjusted(24, 66, 0, -14), figure.label, {20, look::muted});
        card.translate(card.width() + gap, 0);
    }
    sheet.take(gap);
}

void printLegend(PdfSheet& sheet, const QList<Tone>& tones)
{
    if (tones.isEmpty())
        return;
    QRectF chip = sheet.take(36);
    for (const Tone tone : tones) {
        const char* meaning = look::of(tone).meaning;
        // The text is measured without the symbol that `printChip` puts before it. The extra 48
        // has to hold that symbol and the space at both ends.
        chip.setWidth(sheet.measure(meaning, {17, look::ink, true}).width() + 3 * gap);
        printChip(sheet, chip, meaning, tone);
        chip.translate(chip.width() + gap / 2, 0);
    }
    sheet.take(gap);
}

} // namespace

PdfFonts::PdfFonts()
{
    // Qt reads these settings while the application object is being made, so they must come before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication::setDesktopSettingsAware(false);
    // Qt would warn that there is no desktop's runtime folder, which a service never has.
    QLoggingCategory::defaultCategory()->setEnabled(QtWarningMsg, false);
    // The application keeps referring to the argument count and list that it is given, which is
    // why they are members and not locals.
    m_application = std::make_unique<QGuiApplication>(m_argc, &m_argv);
    QLoggingCategory::defaultCategory()->setEnabled(QtWarningMsg, true);

    for (const QFileInfo& font : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFont(font.filePath());
}

// Defined here, where `QGuiApplication` is a complete type that the `unique_ptr` can delete.
PdfFonts::~PdfFonts() = default;

QByteArray toPdf(const Report& report)
{
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    {
        // The PDF is finished only when the sheet is destroyed, so the block must end before the
        // output is read.
        PdfSheet sheet(&output, report.title + " – " + report.subject,
                       QStringList{appName, report.school, longDate(report.date)}.join(" · "));
        printBanner(sheet, report);
        printFigures(sheet, report.figures);
        printLegend(sheet, report.legend());
        for (const Table& table : report.tables)
            printTable(sheet, table);

        if (!report.note.isEmpty()) {
            const TextStyle style{18, look::muted};
            const double height = sheet.measure(report.note, style).height();
            // Rather closer under the last table than alone on a page of its own.
            const double shortfall = sheet.shortfall(height);
            // The last table left 30 units under itself, of which up to 22 may be handed back. A
            // note that is 20 short moves up and stays on this page, while one that is 25 short
            // goes onto the next.
            if (!report.tables.isEmpty() && shortfall <= spaceAfterTable - 8)
                sheet.giveBack(shortfall);
            sheet.makeRoom(height);
            sheet.write(sheet.take(height), report.note, style);
        }
    }
    return output.data();
}

} // namespace orv::server
