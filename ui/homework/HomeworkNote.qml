import QtQuick
import BrindleOrv

// What became of a task that was set or withdrawn.
Item {
    Dialog {
        y: 180
        height: 304
        icon: "assignment_turned_in"

        Label {
            objectName: "message"
            x: 24
            y: parent.contentTop
            width: parent.width - 2 * x
            height: 96
            color: Theme.muted
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            objectName: "okbutton"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
            text: qsTr("OK")
        }
    }
}
