import QtQuick
import BrindleOrv

// A verdict: frame 1 shows nothing, 2 a tick and 3 a cross.
Item {
    id: tick

    property int frame: 1
    readonly property bool isRight: frame === 2

    width: 44
    height: width

    Accessible.role: Accessible.Indicator
    Accessible.name: frame === 1 ? "" : isRight ? qsTr("Tick") : qsTr("Cross")

    Rectangle {
        anchors.fill: parent
        visible: tick.frame !== 1
        radius: width / 2
        color: tick.isRight ? Theme.right : Theme.wrong

        Icon {
            anchors.centerIn: parent
            name: tick.isRight ? "check" : "close"
            size: Math.round(tick.width * 0.65)
            color: Theme.textOnBrand
        }
    }
}
