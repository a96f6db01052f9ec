import QtQuick
import BrindleOrv

// A card that floats over the screens, under a symbol and a title. While it is up, nothing
// outside it takes a tap or a turn of the wheel.
Item {
    id: dialog

    property alias icon: symbol.name
    property alias title: heading.text
    // Where its own content starts.
    readonly property real contentTop: 136

    x: 40
    width: 400

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    // Wider and taller than the stage on every side, wherever the dialog's panel stands.
    MouseArea {
        x: -Theme.stageWidth
        y: -2 * Theme.stageHeight
        width: 3 * Theme.stageWidth
        height: 4 * Theme.stageHeight
        onWheel: wheel => wheel.accepted = true
        Accessible.ignored: true
    }
    Rectangle {
        anchors { fill: parent; margins: -3; topMargin: -1; bottomMargin: -7 }
        radius: 22
        color: Theme.pressedShade
    }
    Card {
        anchors.fill: parent
        radius: 18
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: 64
        height: width
        radius: width / 2
        color: Theme.brandTint

        Icon {
            id: symbol
            objectName: "symbol"
            anchors.centerIn: parent
            size: 34
        }
    }
    Heading {
        id: heading
        objectName: "title"
        x: 24
        y: 96
        width: dialog.width - 2 * x
        height: 36
        font { pixelSize: Theme.titleSize; weight: Font.Bold }
        horizontalAlignment: Text.AlignHCenter
    }
}
