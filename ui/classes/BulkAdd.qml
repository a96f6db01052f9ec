import QtQuick
import BrindleOrv

BulkSheet {
    title: qsTr("Add many students")
    message: qsTr("Whole classes and year groups are added in your school's central register.")

    Button {
        objectName: "bulklink"
        x: Theme.margin
        y: 236
        width: Theme.contentWidth
        icon: "open_in_new"
        text: qsTr("Open the central register")
    }
}
