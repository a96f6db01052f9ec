#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace orv::server {

struct Attachment
{
    QByteArray fileName; ///< letters, digits, hyphens and an extension
    QByteArray contentType;
    QByteArray content;
};

struct Message
{
    QString to;
    QString subject;
    QString text;
    std::optional<Attachment> attachment;
};

/// The message as it travels. Refuses addresses that are not plain ones; every other text is
/// encoded, so none can add a header.
[[nodiscard]] QByteArray toMime(const Message& message, const QString& from, const QDateTime& now);

} // namespace orv::server
