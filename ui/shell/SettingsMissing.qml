import QtQuick
import BrindleOrv

// Where the sign-in would be, while the app does not know its school's server.
Item {
    Card {
        x: 20
        width: 440
        height: 300
        radius: 18

        Icon {
            x: 24
            y: 22
            name: "settings"
            size: 30
            color: Theme.brand
        }
        Heading {
            x: 66
            y: 12
            width: parent.width - x - 24
            height: 48
            text: qsTr("Not set up yet")
            font { pixelSize: Theme.titleSize; weight: Font.Bold }
        }
        Label {
            objectName: "message"
            x: 24
            y: 76
            width: parent.width - 2 * x
            height: parent.height - y - 24
            font.pixelSize: 16
            verticalAlignment: Text.AlignTop
        }
    }
}
