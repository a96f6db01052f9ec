#pragma once

#include "platform/filepicker.h"

#include <QObject>
#include <QUrl>

namespace orv {

class Clip;

/// The file picker of the running app: an OnDemand item that makes a file dialog for each choice.
class DialogFilePicker : public QObject, public FilePicker
{
    Q_OBJECT

public:
    explicit DialogFilePicker(Clip& holder);

    void choose(const Filter& filter, Completion completion) override;

    // What the dialog reports.
    Q_INVOKABLE void onFileSelect(const QUrl& file);
    Q_INVOKABLE void onCancel();

private:
    Completion dropDialog();

    Clip& m_holder;
    Completion m_completion;
};

} // namespace orv
