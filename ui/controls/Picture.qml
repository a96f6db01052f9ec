import QtQuick
import BrindleOrv

// A drawing from ui/pictures, sharp at any size of window.
Image {
    property string file

    source: file ? Qt.resolvedUrl("../pictures/" + file) : ""
    sourceSize.width: Math.ceil(width * Theme.pixelsPerUnit)
    sourceSize.height: Math.ceil(height * Theme.pixelsPerUnit)
}
