import QtQuick
import BrindleOrv

// A short message across the top of the stage.
Item {
    property alias text: message.text
    property alias icon: symbol.name
    property alias color: ground.color

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Rectangle {
        id: ground
        x: 8
        y: 3
        width: Theme.stageWidth - 2 * x
        height: 46
        radius: 12
        color: Theme.wrong

        Icon {
            id: symbol
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "error_outline"
            color: Theme.textOnBrand
        }
        Label {
            id: message
            objectName: "message"
            anchors { fill: parent; margins: 3; leftMargin: 46; rightMargin: 12 }
            color: Theme.textOnBrand
            font { pixelSize: Theme.smallSize; weight: Font.Medium }
        }
    }
}
