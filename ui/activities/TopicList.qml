import QtQuick
import BrindleOrv

Sheet {
    ScrollPane {
        id: pane
        anchors.fill: parent
        spacing: 7
        delegate: TextSelect {}
    }
    Caption {
        x: 40
        y: 24
        width: parent.width - 2 * x
        visible: pane.count === 0
        text: qsTr("Your school has not switched any topics on yet.")
        font.pixelSize: Theme.bodySize
        horizontalAlignment: Text.AlignHCenter
    }
}
