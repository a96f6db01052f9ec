import QtQuick
import BrindleOrv

// The boxes and buttons that a new and an existing student's forms share.
Sheet {
    component HalfField: LabelledField {
        x: Theme.margin
        width: 219
    }

    property alias title: heading.text
    property alias password: password
    property alias passwordFont: password.font

    Heading { id: heading; x: 16; y: 4; height: 44 }

    HalfField { objectName: "schoolid"; y: 72; name: qsTr("School"); readOnly: true }
    HalfField { id: userid; objectName: "userid"; x: 246; y: 72; name: qsTr("User id"); hints: Qt.ImhUppercaseOnly }
    HalfField { id: classname; objectName: "classname"; y: 152; name: qsTr("Class"); hints: Qt.ImhUppercaseOnly }
    HalfField { id: yeargroup; objectName: "yeargroup"; x: 246; y: 152; name: qsTr("Year group, 1 to 13"); hints: Qt.ImhDigitsOnly }
    HalfField { objectName: "emailaddress"; y: 232; width: 286; name: qsTr("Email address, if any"); hints: Qt.ImhEmailCharactersOnly }
    HalfField { id: adminnumber; objectName: "adminnumber"; x: 313; y: 232; width: 152; name: qsTr("Admission number") }
    // Staff read it out to the student, so it is not hidden.
    LabelledField {
        id: password
        objectName: "password"
        x: Theme.margin
        y: 312
        width: Theme.contentWidth
        name: qsTr("Password")
        // The padlock shows while the box cannot be changed: before the password is made, and
        // while a new one is being made.
        icon: readOnly ? "lock" : "password"
        hints: Qt.ImhUppercaseOnly
    }

    ShakeMarker { objectName: "useridshake"; box: userid }
    ShakeMarker { objectName: "classnameshake"; box: classname }
    ShakeMarker { objectName: "yeargroupshake"; box: yeargroup }
    ShakeMarker { objectName: "admissionshake"; box: adminnumber }

    Button { objectName: "cancelbutton"; x: Theme.margin; y: 532; width: 219; style: Button.Outlined; text: qsTr("Cancel") }
    Button { objectName: "savebutton"; x: 246; y: 532; width: 219; text: qsTr("Save") }
}
