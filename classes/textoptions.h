#pragma once

#include "classes/textoptionrows.h"
#include "platform/scrolllist.h"

namespace orv {

struct Shell;

/// The list on which staff switch the bank's records on and off for their whole school.
class TextOptions : public QObject
{
public:
    TextOptions(const Shell& shell, QuestionBank& bank);

    void textselectbuttonpress();

private:
    void changechoicetextselectbuttonpress(int tapped);
    void onLoginCompleteloadersavedtextselection(quint64 save, const FormReply& reply);

    const Shell& m_shell;
    QuestionBank& m_bank;
    Clip& m_panel;
    ScrollList m_list;
    std::vector<TextOptionRow> m_rows;
    // Saves are numbered as they are sent, since their replies may overtake each other.
    quint64 m_lastSent = 0;
    quint64 m_lastTakenOver = 0;
};

} // namespace orv
