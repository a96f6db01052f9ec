import QtQuick
import BrindleOrv

// Holds the place of a step that is not open yet, and says what opens it.
Rectangle {
    id: hint

    required property Item step
    property alias icon: symbol.name
    property alias text: message.text

    anchors { fill: step; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 4; bottomMargin: 4 }
    visible: !step.visible
    radius: Theme.radius
    color: Theme.cardStripe
    border.color: Theme.line

    Column {
        anchors.centerIn: parent
        spacing: 8

        Icon {
            id: symbol
            anchors.horizontalCenter: parent.horizontalCenter
            size: 32
            color: Theme.outline
        }
        Caption {
            id: message
            width: hint.width - 28
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
