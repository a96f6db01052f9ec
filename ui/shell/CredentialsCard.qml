import QtQuick
import BrindleOrv

// A SignInCard that asks for a school id, a user id and a password.
SignInCard {
    property alias action: loginbutton.text

    PromptedField {
        position: 0
        promptName: "schoolnameprompt"
        field { objectName: "schoolname"; name: qsTr("School id"); icon: "school"; hints: Qt.ImhPreferUppercase }
    }
    PromptedField {
        position: 1
        promptName: "usernameprompt"
        field { objectName: "username"; name: qsTr("User id"); icon: "person"; hints: Qt.ImhPreferUppercase }
    }
    PromptedField {
        position: 2
        promptName: "passwordprompt"
        field { objectName: "passwordid"; name: qsTr("Password"); icon: "password"; secret: true }
    }
    Button {
        id: loginbutton
        objectName: "loginbutton"
        x: parent.inset
        y: parent.firstButton
        width: parent.innerWidth
    }
}
