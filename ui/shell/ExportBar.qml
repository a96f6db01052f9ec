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
        // Typing replaces the last address rather than running on from it.
        onFocusedIn: selectAll()

        Caption {
            x: emailittome.leftPadding
            height: parent.height
            visible: emailittome.text === ""
            text: emailittome.readOnly ? qsTr("Add your email in Edit profile") : qsTr("Email a copy to…")
        }
    }
    // What became of the copy last sent. A tap gives the box back, with its address ready to be
    // typed over.
    Tappable {
        id: mailstatus
        objectName: "mailstatus"
        x: 110
        y: 3
        width: 262
        height: 44
        visible: text !== ""
        onTapped: {
            emailittome.takeFocus();
            emailittome.selectAll();
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: mailstatus.frame === 2 ? Theme.rightTint : mailstatus.frame === 3 ? Theme.wrongTint : Theme.card
        }
        Icon {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            size: 20
            name: mailstatus.frame === 2 ? "check_circle" : mailstatus.frame === 3 ? "error" : "send"
            color: mailstatus.frame === 2 ? Theme.right : mailstatus.frame === 3 ? Theme.wrong : Theme.muted
        }
        Label {
            objectName: "message"
            anchors { fill: parent; leftMargin: 34; rightMargin: 8 }
            text: mailstatus.text
            font.pixelSize: 13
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
