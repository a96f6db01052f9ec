import QtQuick
import BrindleOrv

// The bar under an export, which can also send it by e-mail: a student's goes only to the address
// on their account, which the box then shows.
Sheet {
    color: Theme.brand

    Button {
        objectName: "closewebview"
        width: 108
        height: parent.height
        icon: "close"
        text: qsTr("Close")
    }
    Field {
        id: emailittome
        objectName: "emailittome"
        x: 110
        y: 5
        width: 262
        height: 40
        name: qsTr("Email address")
        hints: Qt.ImhEmailCharactersOnly
        font.pixelSize: 15

        Caption {
            x: emailittome.leftPadding
            height: parent.height
            visible: emailittome.text === ""
            text: emailittome.readOnly ? qsTr("Add your email in Edit profile") : qsTr("Email a copy to…")
        }
    }
    Button {
        objectName: "emailme"
        x: 374
        width: 106
        height: parent.height
        icon: "send"
        text: qsTr("Email")
    }
}
