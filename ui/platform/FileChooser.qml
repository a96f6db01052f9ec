import QtQuick
import QtQuick.Dialogs

// The desktop's file dialog, or Qt's own where the desktop has none.
Item {
    id: chooser

    required property string filter
    // The DialogFilePicker.
    required property var host

    Component.onCompleted: dialog.open()

    FileDialog {
        id: dialog
        title: qsTr("Choose a file")
        nameFilters: [chooser.filter]
        onAccepted: chooser.host.onFileSelect(selectedFile)
        onRejected: chooser.host.onCancel()
    }
}
