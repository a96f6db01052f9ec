#pragma once

#include <QList>
#include <QString>

namespace orv {

/// A value that a do-it picture shows, the label that it belongs to and the part of the picture
/// that it is in, such as a year, a column's heading or a line of the key; the part may be empty.
/// Each is written as the picture writes it: "48 000", "20%", "Day 6". Values of one measure, as
/// those read off one axis or those of one row of a table, name it alike, and values that add up
/// to a whole, as the two sides of a population pyramid do, say so.
struct PictureFact
{
    QString value;
    QString label;
    QString part;
    QString measure = {};
    bool adds = false;
};

/// What the picture that an imagereference names shows, as the tool that draws the pictures
/// recorded it; nothing for a picture that shows no values.
[[nodiscard]] const QList<PictureFact>& pictureFacts(const QString& picture);

} // namespace orv
