import QtQuick
import BrindleOrv

Item {
    Dialog {
        y: 170
        height: 320
        icon: "assignment_return"
        title: qsTr("Withdraw this task?")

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
            objectName: "nobutton"
            anchors { left: parent.left; bottom: parent.bottom; margins: 24 }
            width: 170
            style: Button.Outlined
            text: qsTr("Keep it")
        }
        Button {
            objectName: "yesbutton"
            anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
            width: 170
            tint: Theme.wrong
            text: qsTr("Withdraw")
        }
    }
}
