#pragma once

#include "common/form.h"

#include <optional>

namespace orv {

struct Selection;
struct SessionState;

/// A page of the app server.
struct Page
{
    QString path;
    FormFields query;
};

/// Which page each opener of the web view leads to. Nothing where there is none for this role and
/// report family.
class Pages
{
public:
    Pages(const SessionState& session, const Selection& selection);

    [[nodiscard]] std::optional<Page> onScreen() const;
    [[nodiscard]] Page leagueTable() const;
    [[nodiscard]] std::optional<Page> pdfExport() const;
    [[nodiscard]] std::optional<Page> csvExport() const;
    [[nodiscard]] Page usageData(const QString& path) const;
    [[nodiscard]] std::optional<Page> classGapSheet() const;
    [[nodiscard]] std::optional<Page> gapTemplateCsv() const;

private:
    [[nodiscard]] Page classReport(const QString& path) const;
    [[nodiscard]] Page classGapReport(const QString& path) const;
    [[nodiscard]] Page homeworkResults(const QString& path) const;

    [[nodiscard]] bool inGapAnalysis() const;
    [[nodiscard]] FormField userid() const;
    [[nodiscard]] FormField schoolid() const;
    [[nodiscard]] FormField yeargroup() const;
    [[nodiscard]] FormField classname() const;
    [[nodiscard]] FormField gapanalysisnumber() const;

    const SessionState& m_session;
    const Selection& m_selection;
};

} // namespace orv
