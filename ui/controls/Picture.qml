import QtQuick
import BrindleOrv

// A drawing from ui/pictures, sharp at any size of window.
Image {
    property string file

    source: file ? Qt.resolvedUrl("../pictures/" + file) : ""
    sourceSize: Qt.size(Math.ceil(width * Theme.pixelsPerUnit), Math.ceil(height * Theme.pixelsPerUnit))
}
