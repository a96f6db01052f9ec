#pragma once

#include "common/form.h"
#include "common/gapformat.h"

#include <array>

namespace orv {

struct SessionState;

/// The marks of a sheet's first rows. A save always carries this many.
using GapOutcomes = std::array<double, mostGapQuestions>;

/// The student whose sheet a member of staff has open.
struct GapStudent
{
    double chosenstudent = 0;
    QString chosenstudentname;
    QString yeargroup;
    QString classname;
};

/// What is taken from a template's CSV file.
struct GapTemplateFile
{
    QString gapname;
    QString gapyeargroup;
    int gapexamboard = 0;
    double gapid = 0;
    std::array<QString, templateline::questionFields.size()> lines; ///< whole, commas and all
};

} // namespace orv

/// The posts about gap sheets and their templates.
namespace orv::request {

[[nodiscard]] FormRequest gapSheetList(const SessionState& session, const QString& yeargroup,
                                       int examboard, bool filterschool);

/// The user's own sheet, unless a student is given.
[[nodiscard]] FormRequest gapSheet(const SessionState& session, double gapid,
                                   const std::optional<GapStudent>& student);
[[nodiscard]] FormRequest saveGapSheet(const SessionState& session, double gapid,
                                       const std::optional<GapStudent>& student,
                                       const GapOutcomes& gapoutcome);

[[nodiscard]] FormRequest gapTemplateList(const SessionState& session);
[[nodiscard]] FormRequest deleteGapTemplate(const SessionState& session, double gapid);
[[nodiscard]] FormRequest replaceGapTemplate(const SessionState& session,
                                             const GapTemplateFile& file);

} // namespace orv::request
