import QtQuick
import BrindleOrv

Item {
    component Entry: BarButton {
        textSize: 13
    }

    Row {
        x: 8
        y: 4

        Entry { id: add; objectName: "addastudent"; width: 52; icon: "person_add"; text: qsTr("Add") }
        Entry { id: edit; objectName: "editastudent"; width: 52; icon: "edit"; text: qsTr("Edit") }
        Entry { id: bulkadd; objectName: "bulkadd"; width: 68; icon: "group_add"; text: qsTr("Bulk add") }
        Entry { objectName: "bulkedit"; width: 66; icon: "edit_note"; text: qsTr("Bulk edit") }
        Entry { id: passwords; objectName: "passwords"; width: 82; icon: "vpn_key"; text: qsTr("Passwords") }
        Entry { id: admin; objectName: "admincontrol"; width: 54; icon: "settings"; text: qsTr("Admin") }
        Entry { id: options; objectName: "textselect"; width: 90; icon: "checklist"; text: qsTr("Text options") }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.line
    }
    EmptyNote {
        y: 235
        visible: ![add, edit, bulkadd, passwords, admin, options].some(entry => entry.current)
        icon: "groups"
        text: qsTr("Choose above to look after your students' accounts and what they revise.")
    }
}
