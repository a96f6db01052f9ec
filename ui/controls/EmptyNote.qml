import QtQuick
import BrindleOrv

// Says why a screen has nothing on it.
Item {
    property alias icon: symbol.name
    property alias text: message.text

    y: 170
    width: Theme.stageWidth

    Icon {
        id: symbol
        anchors.horizontalCenter: parent.horizontalCenter
        size: 48
        color: Theme.outline
    }
    Label {
        id: message
        x: 60
        y: 60
        width: parent.width - 2 * x
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
