import QtQuick
import BrindleOrv

// The arrow at the top of a screen, followed by the screen's name. A long name, such as a class's,
// stops at the width that the screen leaves it.
Button {
    property real maximumWidth: Theme.stageWidth - 2 * x

    objectName: "backtomenu"
    x: 4
    y: 4
    width: Math.min(implicitWidth, maximumWidth)
    height: 44
    style: Button.Plain
    icon: "arrow_back"

    Accessible.name: qsTr("Back from %1").arg(text)
}
