import QtQuick
import BrindleOrv

// Its two buttons are inactive: a new template gets in on the server.
BulkSheet {
    title: qsTr("Upload a template")
    icon: "upload_file"
    message: qsTr("New templates are added on your school's server: give the CSV file to whoever runs it.")

    Row {
        x: Theme.margin
        y: 236
        spacing: 12

        Button { objectName: "templatecsv"; width: 219; style: Button.Outlined; icon: "download"; text: qsTr("Blank CSV") }
        Button { objectName: "templateupload"; width: 219; style: Button.Outlined; icon: "upload"; text: qsTr("Upload CSV") }
    }
}
