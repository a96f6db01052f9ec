import QtQuick
import BrindleOrv

// What the student is asked, in the middle of the room that it is given.
Heading {
    x: 28
    width: Theme.stageWidth - 2 * x
    font.pixelSize: Theme.titleSize
    horizontalAlignment: Text.AlignHCenter
}
