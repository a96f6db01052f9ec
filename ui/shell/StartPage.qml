import QtQuick
import BrindleOrv

// Where a signed-in user begins: what is waiting, and which tab leads there.
Item {
    Card {
        x: Theme.margin
        y: 28
        width: Theme.contentWidth
        height: 184
        radius: 18

        Rectangle {
            x: 24
            y: 24
            width: 56
            height: width
            radius: Theme.radius
            color: Theme.brandTint

            Icon {
                objectName: "symbol"
                anchors.centerIn: parent
                name: "terrain"
                size: 30
            }
        }
        Heading {
            x: 96
            y: 24
            width: parent.width - x - 24
            height: 56
            text: qsTr("Welcome back")
            font { pixelSize: Theme.titleSize; weight: Font.Bold }
        }
        Label {
            objectName: "message"
            x: 24
            y: 96
            width: parent.width - 2 * x
            height: 64
            verticalAlignment: Text.AlignTop
            color: Theme.muted
        }
    }
}
