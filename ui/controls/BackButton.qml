import QtQuick
import BrindleOrv

// The arrow at the top of a screen, followed by the screen's name.
Button {
    objectName: "backtomenu"
    x: 4
    y: 4
    height: 44
    style: Button.Plain
    icon: "arrow_back"

    Accessible.name: qsTr("Back from %1").arg(text)
}
