#pragma once

#include <QList>
#include <QString>

namespace orv {

/// A value that a do-it picture shows, the label that it belongs to and the part of the picture
/// that it is in, such as a year, a column's heading or a line of the key; the part may be empty.
/// Each is written as the picture writes it: "48 000", "20%", "Day 6".
struct PictureFact
{
    QString value;
    QString label;
    QString part;
};

/// What the picture that an imagereference names shows, as the tool that draws the pictures
/// recorded it; nothing for a picture that shows no values.
[[nodiscard]] const QList<PictureFact>& pictureFacts(const QString& picture);

} // namespace orv
