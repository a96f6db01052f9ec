import QtQuick
import BrindleOrv

// A message on a ground that follows its mark: a warning without one, then done or failed.
Rectangle {
    property alias tick: tick
    property alias text: message.text

    x: Theme.margin
    width: Theme.contentWidth
    height: 72
    radius: Theme.radius
    color: tick.frame === 1 ? Theme.nearlyTint : tick.isRight ? Theme.rightTint : Theme.wrongTint

    Icon {
        anchors.centerIn: tick
        visible: tick.frame === 1
        name: "warning_amber"
        size: 30
        color: Theme.nearly
    }
    Tick {
        id: tick
        objectName: "tick"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 34
    }
    Label {
        id: message
        objectName: "servermessage"
        anchors { fill: parent; margins: 6; leftMargin: 64; rightMargin: 14 }
        font.pixelSize: 16
    }
}
