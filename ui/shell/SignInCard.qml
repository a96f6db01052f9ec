import QtQuick
import BrindleOrv

// The card of the three sign-in screens: a title, and a status line above the buttons.
Card {
    property alias title: heading.text
    readonly property real inset: 24
    readonly property real innerWidth: width - 2 * inset
    // Where the buttons under the status line go. The line has room for three lines of a refusal
    // that says what to do.
    readonly property real firstButton: 310
    readonly property real secondButton: 365

    x: 20
    width: 440
    height: 418
    radius: 18

    Heading {
        id: heading
        x: parent.inset
        y: 12
        height: 48
        font { pixelSize: Theme.titleSize; weight: Font.Bold }
    }
    // The status line. Frame 2 is a refusal, shown in the wrong colour with its symbol.
    Item {
        id: status
        objectName: "message"

        property int frame: 1
        property alias text: message.text
        readonly property bool refused: frame === 2

        x: parent.inset
        y: 248
        width: parent.innerWidth
        height: 58

        Accessible.role: refused ? Accessible.AlertMessage : Accessible.StaticText
        Accessible.name: text

        Rectangle {
            anchors.fill: parent
            visible: status.refused
            radius: 10
            color: Theme.wrongTint
        }
        Icon {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: status.refused
            name: "error_outline"
            size: 22
            color: Theme.wrong
        }
        Caption {
            id: message
            anchors { fill: parent; margins: status.refused ? 2 : 0; leftMargin: status.refused ? 40 : 0; rightMargin: status.refused ? 10 : 0 }
            color: status.refused ? Theme.wrong : Theme.muted
            font.weight: status.refused ? Font.Medium : Font.Normal
            Accessible.ignored: true
        }
    }
}
