import QtQuick
import BrindleOrv

Item {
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
            y: parent.secondButton
            height: 44
            style: Button.Plain
            textSize: 15
            text: qsTr("Forgotten your password?")
        }
    }

    // The notice's band lies under the card, so that it covers no control.
    Item {
        objectName: "noticemessage"

        readonly property real bandTop: 60
        readonly property real bandHeight: 213.2

        x: card.x
        y: card.height - 56
        width: card.width
        visible: false

        Rectangle {
            y: message.y + (message.height - height) / 2
            width: parent.width
            height: Math.min(parent.bandHeight, message.height + 32)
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
            y: parent.bandTop + (parent.bandHeight - height) / 2
            width: parent.width - x - 20
            height: Math.min(parent.bandHeight, Math.ceil(unshrunk.height))
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        // Measures the message at full size: the message itself shrinks to the height it is given.
        Label {
            id: unshrunk
            visible: false
            width: message.width
            text: message.text
            font: message.font
        }
    }
}
