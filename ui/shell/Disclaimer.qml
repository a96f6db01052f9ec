import QtQuick
import BrindleOrv

Item {
    Rectangle {
        x: Theme.margin
        y: Theme.footerTop - height - 4
        width: Theme.contentWidth
        height: 132
        radius: Theme.radius
        color: Theme.ink

        Heading {
            x: 20
            y: 16
            text: qsTr("Disclaimer")
            color: Theme.textOnBrand
        }
        Label {
            anchors { fill: parent; margins: 20; topMargin: 44; bottomMargin: 12 }
            text: qsTr("BrindleOrv is an aid to revision. No exam board has endorsed it, and its scores do not predict a grade. Check with your teacher what your course covers.")
            color: Theme.mutedOnBrand
            font.pixelSize: 15
        }
    }
}
