import QtQuick
import BrindleOrv

Item {
    Dialog {
        height: 350
        icon: "system_update"
        title: qsTr("A new version is ready")

        Label {
            objectName: "message"
            x: 24
            y: parent.contentTop
            width: parent.width - 2 * x
            height: 130
            color: Theme.muted
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            objectName: "closebutton"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
            text: qsTr("Close")
        }
    }
}
