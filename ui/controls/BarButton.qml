import QtQuick
import BrindleOrv

// A symbol over a caption: a tab of the menu, or a step of a bar. Frame 2 is the current one.
Tappable {
    id: button

    property alias icon: symbol.name
    property int textSize: Theme.smallSize
    property bool current: frame === 2

    height: 56
    radius: 12

    Accessible.role: Accessible.PageTab
    Accessible.selected: current

    Rectangle {
        anchors.fill: parent
        visible: button.current
        radius: button.radius
        color: Theme.brand
    }
    Icon {
        id: symbol
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        color: button.current ? Theme.textOnBrand : Theme.muted
    }
    Label {
        anchors { fill: parent; topMargin: 30; bottomMargin: 4; leftMargin: 2; rightMargin: 2 }
        text: button.text
        color: button.current ? Theme.textOnBrand : Theme.ink
        font.pixelSize: button.textSize
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }
}
