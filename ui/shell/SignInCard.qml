import QtQuick
import BrindleOrv

// The card of the three sign-in screens: a title, and a status line above the buttons.
Card {
    property alias title: heading.text
    readonly property real inset: 24
    readonly property real innerWidth: width - 2 * inset

    x: 20
    width: 440
    height: 404
    radius: 18

    Heading {
        id: heading
        x: parent.inset
        y: 12
        height: 48
        font { pixelSize: Theme.titleSize; weight: Font.Bold }
    }
    Caption {
        objectName: "message"
        x: parent.inset
        y: 248
        width: parent.innerWidth
        height: 44
    }
}
