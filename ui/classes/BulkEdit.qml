import QtQuick
import BrindleOrv

BulkSheet {
    title: qsTr("Edit many students")
    message: qsTr("Whole classes and year groups are changed in your school's central register.")
}
