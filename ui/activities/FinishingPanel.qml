import QtQuick
import BrindleOrv

// Praise at the end of a round or a task, with the one button that leads on.
Item {
    property alias icon: dialog.icon
    property alias title: dialog.title
    property alias message: message.text
    property alias action: button.text

    Dialog {
        id: dialog
        height: 284

        Label {
            id: message
            objectName: "message"
            x: 24
            y: dialog.contentTop
            width: parent.width - 2 * x
            height: 60
            color: Theme.muted
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            id: button
            objectName: "submitbutton"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        }
    }
}
