/*
 * Turns the current session and menu selection into a page path with its query fields, and opens
 * nothing itself. Both sources are held by reference and read at each call, so the selection must
 * be up to date before a page is asked for. The public methods choose the page by screen and role;
 * the private ones build the shared field lists, so that related reports send the same names in
 * the same order. An empty optional tells the caller that there is nothing to open.
 */
#include "shell/pages.h"

#include "common/loosevalue.h"
#include "common/paths.h"
#include "common/sessionstate.h"
#include "shell/selection.h"

namespace orv {

Pages::Pages(const SessionState& session, const Selection& selection)
    : m_session(session)
    , m_selection(selection)
{}

std::optional<Page> Pages::onScreen() const
{
    switch (m_selection.menuscreen) {
    case MenuScreen::Passwords:
        return classReport(page::passwords);
    case MenuScreen::ClassAnalysis:
        return Page{page::classAnalysis,
                    {yeargroup(),
                     {"activity", QString::number(m_selection.chosenactivity)},
                     userid(),
                     {"chosenbook", m_selection.chosenbook},
                     classname(),
                     schoolid()}};
    // Staff see the results of the chosen homework class, a student only their own. A session that
    // is neither gets no page.
    case MenuScreen::HomeworkResults:
        if (m_session.isStaff())
            return homeworkResults(page::lastTaskResults);
        if (m_session.isStudent())
            return Page{page::ownTaskResults, {userid(), schoolid()}};
        return std::nullopt;
    case MenuScreen::HomeworkResultsAll:
        return homeworkResults(page::allTaskResults);
    case MenuScreen::DoItImages:
    case MenuScreen::DoItEvidence:
        return Page{page::picture,
                    {{"image", QString::number(m_selection.imagereference)}, userid(), schoolid()}};
    default:
        return std::nullopt;
    }
}

Page Pages::leagueTable() const
{
    return {page::leagueTable, {yeargroup(), userid(), schoolid()}};
}

std::optional<Page> Pages::pdfExport() const
{
    // Outside gap analysis the class report is used without looking at the role. Within it the
    // role decides between the class's gap report and the student's own.
    if (!inGapAnalysis())
        return classReport(page::classPdf);
    if (m_session.isStaff())
        return classGapReport(page::classGapPdf);
    if (m_session.isStudent())
        return Page{page::ownGapPdf, {gapanalysisnumber(), schoolid(), userid()}};
    return std::nullopt;
}

std::optional<Page> Pages::csvExport() const
{
    if (!inGapAnalysis())
        return classReport(page::classCsv);
    if (m_session.isStaff())
        return classGapReport(page::classGapCsv);
    // Unlike the PDF, the CSV has no student version in gap analysis.
    return std::nullopt;
}

Page Pages::usageData(const QString& path) const
{
    return {path, {userid(), schoolid(), yeargroup()}};
}

std::optional<Page> Pages::classGapSheet() const
{
    if (!inGapAnalysis())
        return std::nullopt;
    return classGapReport(page::classGapSheet);
}

std::optional<Page> Pages::gapTemplateCsv() const
{
    if (!inGapAnalysis() || !m_session.isStaff())
        return std::nullopt;
    // This page takes the gap-analysis number under the name gapid, so only the value of the usual
    // field is reused.
    return Page{page::gapTemplateCsv, {schoolid(), userid(), {"gapid", gapanalysisnumber().value}}};
}

Page Pages::classReport(const QString& path) const
{
    // Every screen other than the scoreboard sends the topic Passwords. An export from Scoreboard
    // therefore carries topic=Scoreboard, and one from ClassAnalysis carries topic=Passwords.
    const bool scoreboard = m_selection.menuscreen == MenuScreen::Scoreboard;
    const FormField topic{"topic", scoreboard ? "Scoreboard" : "Passwords"};
    return {path, {yeargroup(), userid(), topic, classname(), schoolid()}};
}

Page Pages::classGapReport(const QString& path) const
{
    // These pages expect the user twice.
    return {path, {yeargroup(), userid(), gapanalysisnumber(), classname(), schoolid(), userid()}};
}

Page Pages::homeworkResults(const QString& path) const
{
    // Homework has a year group and class of its own in the selection, apart from
    // selectedyeargroup and selectedgroup, and the year group goes under the name chosenyeargroup.
    return {path,
            {{"chosenyeargroup", m_selection.chosenhomeworkyeargroup},
             userid(),
             {"classname", m_selection.chosenhomeworkclassname},
             schoolid()}};
}

bool Pages::inGapAnalysis() const
{
    return m_selection.menuscreen == MenuScreen::GapAnalysis;
}

FormField Pages::userid() const
{
    return {"userid", m_session.userid};
}

FormField Pages::schoolid() const
{
    return {"schoolid", m_session.schoolid};
}

FormField Pages::yeargroup() const
{
    return {"yeargroup", QString::number(m_selection.selectedyeargroup)};
}

FormField Pages::classname() const
{
    return {"classname", m_selection.selectedgroup};
}

FormField Pages::gapanalysisnumber() const
{
    return {"gapanalysisnumber", numberText(m_selection.chosengapanalysis)};
}

} // namespace orv
