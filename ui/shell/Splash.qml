import QtQuick
import BrindleOrv

// The launch picture.
Contours {
    height: Theme.stageHeight
    visible: opacity > 0

    Column {
        anchors.centerIn: parent
        spacing: 8

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "terrain"
            size: 88
            color: Theme.textOnBrand
        }
        Label {
            text: "BrindleOrv"
            color: Theme.textOnBrand
            font { pixelSize: 40; weight: Font.Bold }
        }
    }
}
