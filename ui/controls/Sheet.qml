import QtQuick
import BrindleOrv

// The ground of a screen: it hides what lies under it, and keeps taps from reaching that.
Rectangle {
    color: Theme.paper

    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }
}
