/*
 * Shows the questions of one opened sheet as rows with mark boxes and posts the marks to the
 * server. The marks live in m_sheet and the rows are a view of them: an edit is written to both,
 * and saving reads m_sheet alone. m_saved keeps the outcomes that the server last accepted, and a
 * difference from it makes the back button ask before leaving. open() has to come first, since it
 * fills both.
 */
#include "gapanalysis/gapsheet.h"

#include "platform/inputrestriction.h"
#include "platform/stage.h"
#include "shell/charactersets.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/shell.h"

namespace orv {
namespace {

// The frame is worked out from the mark, so building the row again also recolours it.
ListRow rowOf(const GapQuestion& question)
{
    return {.text = question.skill,
            .frame = colourcode(question.datavalue, question.datatotal),
            .values = {{"questionno", GapSheet::tr("Qu : %1").arg(question.questionno)},
                       {"datatotal", question.datatotal},
                       {"datavalue", question.datavalue},
                       {"feedforward", !question.feedforward.isEmpty()}},
            .wired = false};
}

} // namespace

GapSheet::GapSheet(const Shell& shell)
    : m_shell(shell)
    , m_panel(shell.stage["gapsheetcomplete"])
    , m_savebutton(shell.stage["savebutton"])
    , m_rows(m_panel["scrollPaneworm"])
    , m_feedForward(shell)
    , m_unsaved(shell.stage["unsavedmarks"])
{
    m_panel["backtomenu"].wire([this] { backtomenubuttonpressgap(); });
    m_rows.wire([this](int row, const QString&) { feedforwardbuttonpress(row); });
    connect(&m_rows, &ScrollList::boxEntered, this, &GapSheet::datafocuscode);
    connect(&m_rows, &ScrollList::boxEdited, this, &GapSheet::onBoxEdited);
    connect(&m_rows, &ScrollList::boxLeft, this, &GapSheet::datacolourcode);
    connect(&m_feedForward, &FeedForward::left, this, &GapSheet::slideIn);
    m_unsaved["nobutton"].wire([this] { m_unsaved.setVisible(false); });
    m_unsaved["leavebutton"].wire([this] {
        m_unsaved.setVisible(false);
        leave();
    });
    m_unsaved["savebutton"].wire([this] {
        m_unsaved.setVisible(false);
        // Set before the save is started, because that call clears it again if a mark is
        // impossible.
        m_leaveOnSave = true;
        savegapanalysisbuttonpress();
    });
}

void GapSheet::open(const OpenSheet& sheet)
{
    m_sheet = sheet;
    // The marks that arrived are those on the server, so a sheet without edits compares as equal
    // on leaving.
    m_saved = outcomesOf(sheet.questions);
    m_leaveOnSave = false;
    QList<ListRow> rows;
    std::ranges::transform(sheet.questions, std::back_inserter(rows), rowOf);
    m_rows.setRows(rows);

    m_panel["backtomenu"].setText(
        sheet.student ? tr("Marks of %1").arg(sheet.student->chosenstudentname) : tr("Your marks"));
    m_panel.place({place::right, place::activity});
    slideIn();
}

// Entering a box empties the stored mark as well. If nothing is typed, datacolourcode makes it "0"
// when the box is left.
void GapSheet::datafocuscode(int row)
{
    setBox(row, {});
}

void GapSheet::datacolourcode(int row)
{
    GapQuestion& question = m_sheet.questions[row];
    if (question.datavalue.isEmpty())
        question.datavalue = "0";
    // The new row has no "problem" value, so the note of a refused edit goes when the box is left.
    m_rows.setRow(row, rowOf(question));
}

void GapSheet::onBoxEdited(int row, const QString& text)
{
    // No question is worth a mark with more digits, nor one above its maximum: the box keeps
    // the mark that it had, and says why.
    const QString mark =
        restrictEdit({}, {text, text.size()}, characters::digits).text.left(gapMarkDigits);
    // With a maximum of 5, a 7 typed into a box just entered is refused: the stored mark is still
    // empty, so the box is emptied again and shows "At most 5".
    const GapQuestion& question = m_sheet.questions[row];
    if (withinMaximum(mark, question.datatotal))
        setBox(row, mark);
    else
        setBox(row, question.datavalue, tr("At most %1").arg(question.datatotal));
}

void GapSheet::setBox(int row, const QString& text, const QString& problem)
{
    // The row keeps its colour until the box is left.
    m_sheet.questions[row].datavalue = text;
    // Starting from the row as shown keeps its other values. An accepted edit passes no problem,
    // which clears an earlier note.
    ListRow shown = m_rows.at(row);
    shown.values["datavalue"] = text;
    shown.values["problem"] = problem;
    m_rows.setRow(row, shown);
}

void GapSheet::savegapanalysisbuttonpress()
{
    // The server would refuse the whole sheet without saying why.
    if (const std::optional<qsizetype> row = impossibleMark(m_sheet.questions)) {
        const GapQuestion& question = m_sheet.questions[*row];
        warn(tr("The marks were not saved: question %1 has %2 marks, but is out of %3. Please "
                "correct it and save again.")
                 .arg(question.questionno.isEmpty() ? QString::number(*row + 1)
                                                    : question.questionno,
                      question.datavalue, question.datatotal));
        // The wish to leave ends with the refusal, or a later press of the ordinary save button
        // would close the sheet.
        m_leaveOnSave = false;
        return;
    }
    m_shell.overlays.blockInput();
    m_shell.stage.clearFocus();
    m_shell.overlays.saving.setAlpha(0).fadeTo(1, {1s});
    // Read after clearFocus(), since ending an edit can change a mark. The reply handler keeps
    // this copy, so m_saved becomes what was posted, whatever m_sheet holds by then.
    const GapOutcomes outcomes = outcomesOf(m_sheet.questions);
    m_shell.server.post(
        request::saveGapSheet(m_shell.session, m_sheet.gapid, m_sheet.student, outcomes),
        [this, outcomes](const FormReply& reply) {
            // Without success m_saved stays as it was, and the back button goes on asking about
            // the changes.
            if (reply.success() == u"true")
                m_saved = outcomes;
            ongapLoaderCompletestudentsave(reply);
        },
        [this] {
            m_leaveOnSave = false;
            m_shell.overlays.showFailure();
        });
}

void GapSheet::ongapLoaderCompletestudentsave(const FormReply& reply)
{
    m_shell.overlays.releaseInput();
    m_shell.overlays.saving.setAlpha(1).fadeTo(0, {1s});
    // Taken and cleared on each reply, so that it applies to one save and not to the next.
    const bool leaving = std::exchange(m_leaveOnSave, false);

    // The order matters: a refusal with a reason, a refusal without one, a save cut short by the
    // limit on questions, then full success. The sheet closes on the last alone, so a warning is
    // not lost by leaving.
    if (const QString reason = reply.value("reason").value_or(QString());
        reply.success() != u"true" && !reason.isEmpty())
        warn(tr("The marks were not saved: %1").arg(reason));
    else if (reply.success() != u"true")
        warn(tr("The marks were not saved. Please try again."));
    else if (m_sheet.questions.size() > mostGapQuestions)
        warn(tr("Only the first %1 marks were saved. The later rows were not.")
                 .arg(mostGapQuestions));
    else {
        m_shell.overlays.showSuccess(tr("The marks are saved."));
        if (leaving)
            leave();
    }
}

void GapSheet::warn(const QString& message)
{
    Clip& banner = m_shell.stage["marksnotsaved"];
    banner["message"].setText(message);
    Overlays::showAtOnce(banner);
}

void GapSheet::feedforwardbuttonpress(int row)
{
    // The sheet goes left because the other panel enters from the right. Its marks stay in
    // m_sheet, and slideIn brings it back when that panel is left.
    slideOut(place::left);
    m_feedForward.transitiontofeedforward(m_sheet.questions[row].feedforward);
}

void GapSheet::backtomenubuttonpressgap()
{
    // Leaving a box ends its edit, which may itself change a mark.
    m_shell.stage.clearFocus();
    if (outcomesOf(m_sheet.questions) != m_saved) {
        m_unsaved.raise().setVisible(true);
        return;
    }
    leave();
}

void GapSheet::leave()
{
    // The panel is parked once its slide has ended, while the signal below goes out at once, so
    // the menu returns during the slide.
    slideOut(place::right, [this] { m_panel.place({.y = place::parked}); });
    m_savebutton.setVisible(false);
    m_rows.clear();
    emit left();
}

void GapSheet::slideIn()
{
    m_panel.slideToX(0);
    m_savebutton.setVisible(true).fadeTo(1).wire([this] { savegapanalysisbuttonpress(); });
}

void GapSheet::slideOut(double x, Action done)
{
    m_shell.stage.clearFocus();
    m_panel.slideToX(x, {}, std::move(done));
    // Unwired before it fades, so that a tap on the vanishing button saves nothing. slideIn wires
    // it again for each return.
    m_savebutton.unwire().fadeTo(0, {.ease = Ease::Out});
}

} // namespace orv
