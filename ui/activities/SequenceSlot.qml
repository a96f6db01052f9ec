import QtQuick
import BrindleOrv

// The place of one card in the sequencing column. Those that the sequence uses are numbered.
Item {
    id: slot

    required property int index
    property bool numbered

    x: -28
    y: 70 + 60 * index
    height: 60

    Rectangle {
        y: 10
        width: 40
        height: width
        radius: width / 2
        visible: slot.numbered
        color: Theme.brand

        Label {
            anchors.centerIn: parent
            text: slot.index + 1
            color: Theme.textOnBrand
            font { pixelSize: 19; weight: Font.DemiBold }
        }
    }
    Rectangle {
        x: 53
        y: 2
        width: 430
        height: 56
        radius: 12
        visible: slot.numbered
        color: Theme.band
    }
}
