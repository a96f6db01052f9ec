#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace orv {

/// Lets the user choose a local file, and loads it.
class FilePicker
{
public:
    struct Filter
    {
        QString description;
        QString pattern;
    };

    /// Is given nothing if the file could not be loaded. It is not called after Cancel.
    using Completion = std::function<void(const std::optional<QByteArray>& content)>;

    virtual ~FilePicker() = default;

    virtual void choose(const Filter& filter, Completion completion) = 0;
};

} // namespace orv
