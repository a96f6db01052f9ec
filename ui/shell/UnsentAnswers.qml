import QtQuick
import BrindleOrv

// What a logout would lose.
Item {
    Dialog {
        y: 170
        height: 330
        icon: "cloud_off"
        title: qsTr("Answers not saved")

        Label {
            objectName: "message"
            x: 24
            y: parent.contentTop
            width: parent.width - 2 * x
            height: 100
            color: Theme.muted
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            objectName: "nobutton"
            anchors { left: parent.left; bottom: parent.bottom; margins: 24 }
            width: 170
            text: qsTr("Stay")
        }
        Button {
            objectName: "leavebutton"
            anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
            width: 170
            style: Button.Outlined
            tint: Theme.wrong
            text: qsTr("Log out anyway")
        }
    }
}
