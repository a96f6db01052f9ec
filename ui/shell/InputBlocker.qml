import QtQuick
import BrindleOrv

// Dims the stage as far as it is opaque, and takes every tap while it is enabled.
Sheet {
    anchors.fill: parent
    color: Theme.scrim
    opacity: 0
    enabled: false
}
