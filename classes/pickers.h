#pragma once

#include "common/epoch.h"
#include "platform/scrolllist.h"

namespace orv {

class FormReply;
class QuestionBank;
struct Shell;

/// The row of panels on which staff pick a year group, a class and, for class analysis, a topic
/// and a kind. The Selection's menuscreen decides where they stand and where a pick leads.
class Pickers : public QObject
{
    Q_OBJECT

public:
    Pickers(const Shell& shell, const QuestionBank& bank);

    void classanalysisbuttonpress();
    void passwordsbuttonpress();
    /// Shows the year groups. The caller has reset the screen and set menuscreen.
    void prepareyeargroupscreen();

private:
    struct Route
    {
        double y;
        bool hasExports; ///< whether its class rows have buttons
        QString title;   ///< empty where a bar above the pickers names the route
    };
    [[nodiscard]] Route route() const;

    void selectayeargroup(int row);
    void transitiontogroupscreen();
    void onLoginCompletegrouplist(const FormReply& reply);
    void gofromgrouptoyeargroup(Clip& from);

    void selectagroup(const ListRow& row, const QString& button);
    void selectclassanalysisusagedata();

    void transitiontobookselectionanalysis();
    void selectaanalaysisactivity(int row, const QString& button);
    void gofromtextselectiontogroupselect();

    const Shell& m_shell;
    const QuestionBank& m_bank;
    Clip& m_yeargroupselect;
    Clip& m_groupselect;
    Clip& m_groupselect2;
    Clip& m_chooser;
    ScrollList m_years;
    ScrollList m_exportClasses;
    ScrollList m_plainClasses;
    ScrollList m_topics;
    Epoch m_request; ///< only the classes of the year tapped last may be shown
};

} // namespace orv
