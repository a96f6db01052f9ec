import QtQuick
import BrindleOrv

Item {
    component Entry: BarButton {
        textSize: 13
    }

    Row {
        x: 8
        y: 4

        Entry { objectName: "addastudent"; width: 52; icon: "person_add"; text: qsTr("Add") }
        Entry { objectName: "editastudent"; width: 52; icon: "edit"; text: qsTr("Edit") }
        Entry { objectName: "bulkadd"; width: 68; icon: "group_add"; text: qsTr("Bulk add") }
        Entry { objectName: "bulkedit"; width: 66; icon: "edit_note"; text: qsTr("Bulk edit") }
        Entry { objectName: "passwords"; width: 82; icon: "vpn_key"; text: qsTr("Passwords") }
        Entry { objectName: "admincontrol"; width: 54; icon: "settings"; text: qsTr("Admin") }
        Entry { objectName: "textselect"; width: 90; icon: "checklist"; text: qsTr("Text options") }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.line
    }
}
