import QtQuick
import BrindleOrv

Sheet {
    Label {
        objectName: "messages"
        x: 16
        y: 6
        width: Theme.contentWidth
        height: 52
        text: qsTr("Below is a scoreboard based on the engagement of all students in your currently assigned class:")
        font { pixelSize: 16; weight: Font.Medium }
    }
    ScoreboardPane { anchors { fill: parent; topMargin: 60 } }
}
