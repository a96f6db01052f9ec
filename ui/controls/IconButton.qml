import QtQuick
import BrindleOrv

// A button that shows only a symbol. Its text is its accessible name.
Tappable {
    property alias icon: symbol.name
    property alias tint: symbol.color

    implicitWidth: 44
    implicitHeight: 44
    radius: 12

    Icon {
        id: symbol
        anchors.centerIn: parent
    }
}
