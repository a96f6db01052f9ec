import QtQuick
import BrindleOrv

Sheet {
    component Detail: LabelledField {
        width: 219
        readOnly: true
    }

    component Entry: LabelledField {
        x: Theme.margin
        width: Theme.contentWidth
    }

    Heading { x: 16; y: 8; height: 40; text: qsTr("Your profile") }

    Detail { objectName: "schoolid"; x: Theme.margin; y: 76; name: qsTr("School id") }
    Detail { objectName: "username"; x: 246; y: 76; name: qsTr("User id") }
    Detail { objectName: "classname"; x: Theme.margin; y: 158; name: qsTr("Class") }
    Detail { objectName: "yeargroup"; x: 246; y: 158; name: qsTr("Year group") }

    Entry {
        objectName: "emailaddress"
        y: 256
        name: qsTr("Email address, for a forgotten password")
        icon: "mail"
        hints: Qt.ImhEmailCharactersOnly
    }
    Entry {
        id: oldpassword
        objectName: "oldpassword"
        y: 338
        name: qsTr("Current password, to confirm any change")
        icon: "password"
        secret: true
    }
    ShakeMarker { objectName: "oldpasswordshake"; box: oldpassword }
    Entry {
        id: newpassword
        objectName: "newpassword"
        y: 420
        name: qsTr("New password, if you want one")
        icon: "vpn_key"
        secret: true
        rightPadding: 52
    }
    Entry {
        objectName: "newpasswordshow"
        y: newpassword.y
        name: newpassword.name
        icon: newpassword.icon
        visible: false
        readOnly: true
    }
    IconButton {
        objectName: "shownewpassword"
        x: newpassword.x + newpassword.width - width - 4
        y: newpassword.y + 2
        icon: "visibility"
        text: qsTr("Show the new password")
    }
    Caption {
        x: 17
        y: 474
        width: 446
        height: 44
        text: qsTr("A new password has 8 characters or more: letters, digits and @ ~ # ! * % = - /, but not = - or @ first.")
    }

    Button {
        objectName: "qmxlink"
        x: Theme.margin
        y: 530
        width: Theme.contentWidth
        style: Button.Outlined
        icon: "link"
        text: qsTr("Link a central register / QMX account")
        textSize: 16
    }
}
