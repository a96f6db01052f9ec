import QtQuick
import BrindleOrv

StudentForm {
    title: qsTr("Add a student")
    password.readOnly: true
    passwordFont.pixelSize: another.visible ? Theme.titleSize : 16

    StatusNote {
        y: 376
        visible: another.visible
        tick.frame: 2
        text: qsTr("The account is ready. Give the student their user id and this password.")
    }
    Button {
        id: another
        objectName: "createanotherbutton"
        x: Theme.margin
        // Not where Save was, or a double tap on that would wipe the new password.
        y: 464
        width: Theme.contentWidth
        icon: "person_add"
        text: qsTr("Add another student")
    }
}
