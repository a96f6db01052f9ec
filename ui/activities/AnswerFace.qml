import QtQuick
import BrindleOrv

// A text in the middle of a box that can be marked right or wrong.
RowFace {
    id: face

    property alias text: label.text
    property alias textName: label.objectName
    property int textSize: Theme.bodySize
    // At the left-hand end.
    property alias icon: leading.name

    border.width: isPlain ? 1 : 2

    Icon {
        id: leading
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        size: Math.min(22, face.height)
        color: Theme.outline
    }
    Label {
        id: label
        objectName: "titlebook"
        anchors { fill: parent; leftMargin: 42; rightMargin: 42 }
        font.pixelSize: face.textSize
        horizontalAlignment: Text.AlignHCenter
    }
    Icon {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        name: face.symbol
        size: Math.min(24, face.height)
        color: face.accent
    }
}
