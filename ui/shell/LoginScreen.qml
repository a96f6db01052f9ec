import QtQuick
import BrindleOrv

Item {
    // The notice's band lies under the card, so that it covers no control.
    Item {
        objectName: "noticemessage"
        x: card.x
        y: 348
        width: card.width
        visible: false

        Rectangle {
            y: message.y + (message.height - height) / 2
            width: parent.width
            height: Math.min(message.height, message.contentHeight + 32)
            radius: Theme.radius
            color: Theme.nearlyTint

            Icon {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "campaign"
                color: Theme.nearly
            }
        }
        Label {
            id: message
            objectName: "message"
            x: 52
            y: 60
            width: parent.width - x - 20
            height: 213.2
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }

    CredentialsCard {
        id: card
        title: qsTr("Sign in")
        action: qsTr("Sign in")

        IconButton {
            objectName: "button1"
            x: parent.width - width - 14
            y: 14
            icon: "share"
            text: qsTr("BrindleOrv on social media")
        }
        Button {
            objectName: "forgotpassword"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 351
            height: 44
            style: Button.Plain
            textSize: 15
            text: qsTr("Forgotten your password?")
        }
    }
}
