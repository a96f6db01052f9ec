import QtQuick
import BrindleOrv

// The only row of a school's list while it has no students.
TextSelect {
    objectName: "nostudents"
    icon: "info"
    titlebook.text: qsTr("There are no students yet.")

    Accessible.name: titlebook.text
}
