import QtQuick
import BrindleOrv

Item {
    Dialog {
        y: 170
        height: 340
        icon: "edit_note"
        title: qsTr("Save your marks?")

        Label {
            x: 24
            y: parent.contentTop
            width: parent.width - 2 * x
            height: 52
            text: qsTr("Some marks on this sheet are not saved yet.")
            color: Theme.muted
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            objectName: "savebutton"
            anchors { left: parent.left; right: parent.right; bottom: stay.top; margins: 24; bottomMargin: 12 }
            text: qsTr("Save them")
        }
        Button {
            id: stay
            objectName: "nobutton"
            anchors { left: parent.left; bottom: parent.bottom; margins: 24 }
            width: 170
            style: Button.Outlined
            text: qsTr("Stay")
        }
        Button {
            objectName: "leavebutton"
            anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
            width: 170
            style: Button.Outlined
            tint: Theme.wrong
            text: qsTr("Leave unsaved")
        }
    }
}
