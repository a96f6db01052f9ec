import QtQuick
import BrindleOrv

// Small, quiet text: a hint, a status line or the name of a box.
Label {
    color: Theme.muted
    font.pixelSize: Theme.smallSize
}
