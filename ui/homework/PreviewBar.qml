import QtQuick
import BrindleOrv

// Stands in the band, to the right of the progress line, while a task is previewed.
Item {
    Rectangle {
        x: parent.width - width
        y: 11
        width: tag.width + 24
        height: 28
        radius: height / 2
        color: Theme.nearlyTint

        Row {
            id: tag
            anchors.centerIn: parent
            spacing: 6

            Icon { name: "visibility"; size: 17; color: Theme.nearly }
            Caption { text: qsTr("Preview:"); color: Theme.nearly; font.weight: Font.DemiBold }
            Caption { objectName: "homeworkpreviewtype"; color: Theme.nearly; font.weight: Font.Medium }
        }
    }
    Button { objectName: "backpreviewtask"; x: 190; y: 54; width: 110; style: Button.Outlined; text: qsTr("Back") }
    Button { objectName: "nextpreviewtask"; x: 310; y: 54; width: 130; text: qsTr("Next") }
}
