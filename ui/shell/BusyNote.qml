import QtQuick
import BrindleOrv

// Says in the footer that a request is under way.
Item {
    property alias text: note.text
    property alias icon: symbol.name

    Rectangle {
        x: Theme.margin
        y: Theme.footerTop + 2
        width: note.x + note.width + 12
        height: 24
        radius: height / 2
        color: Theme.brand

        Icon {
            id: symbol
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            size: 16
            color: Theme.textOnBrand
        }
        Label {
            id: note
            x: 32
            height: parent.height
            color: Theme.textOnBrand
            font { pixelSize: 13; weight: Font.Medium }
        }
    }
}
