import QtQuick

// What the app is measured against: one line of text, which a tap changes.
Window {
    width: 480
    height: 800
    visible: true

    Text {
        id: line
        property int taps: 0
        text: "Tapped " + taps + " times"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: ++line.taps
    }
}
