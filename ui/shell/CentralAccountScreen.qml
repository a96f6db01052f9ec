import QtQuick
import BrindleOrv

Item {
    CredentialsCard {
        title: qsTr("Link your central account")
        action: qsTr("Link and sign in")

        Button {
            objectName: "donthaveonebutton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.secondButton
            height: 44
            style: Button.Plain
            textSize: 15
            text: qsTr("I don't have one: carry on without")
        }
    }
}
