import QtQuick
import BrindleOrv

Item {
    Dialog {
        y: 180
        height: 268
        icon: "logout"
        title: qsTr("Log out?")

        Label {
            x: 24
            y: parent.contentTop
            width: parent.width - 2 * x
            height: 44
            text: qsTr("You will need your password to sign in again.")
            color: Theme.muted
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            objectName: "nobutton"
            anchors { left: parent.left; bottom: parent.bottom; margins: 24 }
            width: 170
            style: Button.Outlined
            text: qsTr("No, stay")
        }
        Button {
            objectName: "yesbutton"
            anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
            width: 170
            text: qsTr("Yes, log out")
        }
    }
}
