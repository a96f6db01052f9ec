import QtQuick
import BrindleOrv

StudentForm {
    id: form

    component Score: LabelledField {
        y: 392
        width: 219
        hints: Qt.ImhDigitsOnly
    }

    title: qsTr("Edit a student")
    password.width: resetpassword.visible ? 286 : Theme.contentWidth

    ShakeMarker { objectName: "passwordshake"; box: form.password }
    Button {
        id: resetpassword
        objectName: "resetpassword"
        x: 313
        y: form.password.y
        width: 152
        style: Button.Outlined
        icon: "refresh"
        text: qsTr("Reset")

        Accessible.name: qsTr("Reset the password")
    }

    Score { objectName: "currentscore"; x: Theme.margin; name: qsTr("Current points") }
    Score { objectName: "totalscore"; x: 246; name: qsTr("All points") }
    Caption { objectName: "currenttotalscore"; x: 17; y: 448; text: qsTr("You can correct this student's points.") }
}
