import QtQuick
import QtQuick.Dialogs
import BrindleOrv

// The desktop's file dialog, or Qt's own where the desktop has none.
Rectangle {
    id: chooser

    required property string filter
    // The DialogFilePicker.
    required property var host

    width: Theme.stageWidth
    height: Theme.stageHeight
    color: Theme.scrim

    Component.onCompleted: dialog.open()

    // Qt's own dialog closes at a press beside it, and lets that press through to what lies there.
    MouseArea {
        anchors.fill: parent
        onClicked: chooser.host.onCancel()
        onWheel: wheel => wheel.accepted = true
    }

    FileDialog {
        id: dialog
        title: qsTr("Choose a file")
        nameFilters: [chooser.filter]
        onAccepted: chooser.host.onFileSelect(selectedFile)
        // Later, so that such a press still finds the screen covered.
        onRejected: Qt.callLater(chooser.host.onCancel)
    }
}
