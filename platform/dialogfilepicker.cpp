/*
 * Requests a dialog through the holder's "request" property and hears back through onFileSelect()
 * or onCancel(). One completion at most is pending, and dropDialog() clears the request and hands
 * that completion over, so it runs no more than once.
 */
#include "platform/dialogfilepicker.h"

#include "platform/clip.h"

#include <QFile>
#include <QFileInfo>

namespace orv {
namespace {

std::optional<QByteArray> load(const QString& path)
{
    // A film or a device chosen by mistake must not freeze the app.
    constexpr qint64 largestFile = 16 * 1024 * 1024;
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > largestFile || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

DialogFilePicker::DialogFilePicker(Clip& holder)
    : m_holder(holder)
{}

void DialogFilePicker::choose(const Filter& filter, Completion completion)
{
    // An earlier choice still pending is dropped, and its completion never runs.
    dropDialog();
    m_completion = std::move(completion);
    m_holder.set("request",
                 QVariantMap{{"filter", filter.description + " (" + filter.pattern + ")"},
                             {"host", QVariant::fromValue(this)}});
}

void DialogFilePicker::onFileSelect(const QUrl& file)
{
    // m_completion is already empty when this runs, so the completion may call choose() again.
    if (const Completion completion = dropDialog())
        completion(load(file.toLocalFile()));
}

void DialogFilePicker::onCancel()
{
    dropDialog();
}

FilePicker::Completion DialogFilePicker::dropDialog()
{
    m_holder.set("request", QVariantMap());
    return std::exchange(m_completion, {});
}

} // namespace orv
