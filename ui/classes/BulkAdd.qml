import QtQuick
import BrindleOrv

BulkSheet {
    title: qsTr("Add many students")
    message: qsTr("Whole classes and year groups are added in your school's central register, outside this app.")

    Button {
        objectName: "bulklink"
        x: Theme.margin
        y: 268
        width: Theme.contentWidth
        icon: "open_in_new"
        text: qsTr("Open the central register")
    }
}
