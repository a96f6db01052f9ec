import QtQuick
import BrindleOrv

Item {
    SignInCard {
        title: qsTr("Forgotten password")

        Label {
            x: parent.inset
            y: 62
            width: parent.innerWidth
            height: 54
            text: qsTr("We will send a password to the email address on your account. No address? Ask your teacher.")
            font.pixelSize: 15
        }
        PromptedField {
            position: 1
            promptName: "schoolnameprompt"
            field { objectName: "schoolname"; name: qsTr("School id"); icon: "school" }
        }
        PromptedField {
            position: 2
            promptName: "usernameprompt"
            field { objectName: "username"; name: qsTr("Email address"); icon: "mail"; hints: Qt.ImhEmailCharactersOnly }
        }
        Button {
            objectName: "submitbutton"
            x: parent.inset
            y: parent.firstButton
            width: parent.innerWidth
            text: qsTr("Send")
        }
        Button {
            objectName: "closebutton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.secondButton
            height: 44
            style: Button.Plain
            textSize: 15
            text: qsTr("Back to sign in")
        }
    }
}
