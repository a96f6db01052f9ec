#include "classes/textoptions.h"

#include "bank/questionbank.h"
#include "common/classrequests.h"
#include "platform/stage.h"
#include "shell/appserver.h"
#include "shell/overlays.h"
#include "shell/places.h"
#include "shell/shell.h"

namespace orv {
namespace {

ListRow listRowOf(const TextOptionRow& row)
{
    return {row.markup(), row.on ? rowframe::right : rowframe::wrong};
}

} // namespace

TextOptions::TextOptions(const Shell& shell, QuestionBank& bank)
    : m_shell(shell)
    , m_bank(bank)
    , m_panel(shell.stage["textoptionselect"])
    , m_list(m_panel["scrollPaneworm"], &shell.tapGuard)
{
    m_list.wire([this](int row, const QString&) { changechoicetextselectbuttonpress(row); });
}

void TextOptions::textselectbuttonpress()
{
    m_rows = textOptionRows(m_bank);
    QList<ListRow> shown;
    for (const TextOptionRow& row : m_rows)
        shown.append(listRowOf(row));
    m_list.setRows(std::move(shown));
    m_panel.slideToY(place::underBar, {.ease = Ease::Out});
}

void TextOptions::changechoicetextselectbuttonpress(int tapped)
{
    const auto position = static_cast<std::size_t>(tapped);
    const std::optional<QString> selection = switchTextOption(m_rows, position);
    if (!selection)
        return;

    int index = 0;
    for (const TextOptionRow& row : m_rows) {
        if (m_rows[position].covers(row))
            m_list.setRow(index, listRowOf(row));
        ++index;
    }
    m_shell.server.post(request::saveTextOptions(m_shell.session, *selection),
                        [this, save = ++m_lastSent](const FormReply& reply) {
                            onLoginCompleteloadersavedtextselection(save, reply);
                        });
}

void TextOptions::onLoginCompleteloadersavedtextselection(quint64 save, const FormReply& reply)
{
    const LooseValue result = LooseValue::parse(reply.var1());
    const std::optional<AvailableLists> lists = readAvailableLists(result);
    if (result["status"].text() != u"true" || !lists) {
        m_shell.overlays.flashConnectionError();
    } else if (save > m_lastTakenOver) {
        m_lastTakenOver = save;
        m_bank.receive(*lists);
    }
}

} // namespace orv
