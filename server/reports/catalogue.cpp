/*
 * Ties each report page to its audience, to the function that builds its report and to the form in
 * which it is delivered. A route first builds the report from the database, and can then turn that
 * report into a file.
 */
#include "server/reports/catalogue.h"

#include "common/paths.h"
#include "server/render/files.h"
#include "server/reports/reports.h"
#include "server/storage/schools.h"

namespace orv::server {

Report ReportRoute::report(const Call& call) const
{
    return call.read([&](Sql& sql) {
        Report built = build(sql, call);
        const School school = schools::withId(sql, call.caller.school).value();
        // The school and the date are set after `build`, so they replace anything that the builder
        // put there.
        built.school = QString("%1 (%2)").arg(school.name, school.code);
        built.date = call.today();
        return built;
    });
}

Attachment ReportRoute::file(const Report& report) const
{
    // Every form but `Pdf` gives a CSV file here, so a new form of file needs a branch of its own.
    return form == Pdf ? pdfFile(report) : csvFile(report);
}

std::span<const ReportRoute> reportRoutes()
{
    using enum Audience;
    // Static, because the returned span only points at the routes. Pages that share a builder,
    // such as the class list as a page, a PDF and a CSV file, differ only in form, so a change to
    // the builder reaches all of them.
    static constexpr ReportRoute routes[]{
        {page::passwords, {Staff}, reports::classList},
        {page::classPdf, {Staff}, reports::classList, ReportRoute::Pdf},
        {page::classCsv, {Staff}, reports::classList, ReportRoute::Csv},
        {page::classAnalysis, {Staff}, reports::classAnalysis},
        {page::classUsage, {Staff}, reports::classUsage, ReportRoute::Csv},
        {page::leagueTable, {Staff}, reports::leagueTable},

        {page::lastTaskResults, {Staff}, reports::lastTaskResults},
        {page::allTaskResults, {Staff}, reports::allTaskResults},
        {page::ownTaskResults, {Students}, reports::ownTaskResults},

        {page::ownGapPdf, {Students}, reports::ownGapResults, ReportRoute::Pdf},
        {page::classGapSheet, {Staff}, reports::classGapResults},
        {page::classGapPdf, {Staff}, reports::classGapResults, ReportRoute::Pdf},
        {page::classGapCsv, {Staff}, reports::classGapResults, ReportRoute::Csv},
        {page::gapUsage, {Staff}, reports::gapUsage, ReportRoute::Csv},
        {page::gapTemplateCsv, {Staff}, reports::gapTemplate, ReportRoute::Csv},
    };
    return routes;
}

} // namespace orv::server
