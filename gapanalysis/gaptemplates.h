#pragma once

#include "common/epoch.h"
#include "platform/scrolllist.h"
#include "platform/timing.h"

#include <QCoreApplication>

#include <optional>

namespace orv {

class FilePicker;
struct FormRequest;
struct Shell;

/// The staff's list of their school's templates, each of which can be viewed, replaced or deleted.
class GapTemplates
{
    Q_DECLARE_TR_FUNCTIONS(GapTemplates)

public:
    GapTemplates(const Shell& shell, FilePicker& filePicker);

    void open();

private:
    void loadeditablegapanalysissheets();
    void onButton(int row, const QString& button);
    /// Asks first, since the marks that students have on the template go with it.
    void confirmDelete(double gapid, const QString& name);
    void gotogapdeletetemplate(double gapid);
    void gotogapeditupload(double gapid);
    void onLoadComplete(double gapid, const std::optional<QByteArray>& content);

    /// Marks the template with a cross if the server refuses.
    void send(const FormRequest& request, double gapid, const Action& onAccepted);
    void setTick(double gapid, int frame);

    const Shell& m_shell;
    FilePicker& m_filePicker;
    Clip& m_panel;
    Clip& m_confirmation;
    ScrollList m_rows;
    Epoch m_listRequest;
};

} // namespace orv
