import QtQuick
import BrindleOrv

Sheet {
    Heading { objectName: "scoreboardheader"; x: 16; y: 8; width: 370; height: 44 }

    Tappable {
        id: toggle
        objectName: "scoreboardtoggle"
        x: 394.75
        y: 8
        width: 63
        height: 44
        radius: height / 2
        text: qsTr("Show achievement in place of engagement")

        Accessible.role: Accessible.CheckBox
        Accessible.checked: message.frame === 2

        Rectangle {
            anchors { fill: parent; topMargin: 5; bottomMargin: 5 }
            radius: height / 2
            color: message.frame === 2 ? Theme.brand : Theme.outline
        }
    }
    Tappable {
        objectName: "scoreboardtoggledot"
        anchors.verticalCenter: toggle.verticalCenter
        width: 26
        height: width
        radius: width / 2

        Accessible.ignored: true

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.card
        }
    }

    Caption {
        id: message

        property int frame: 1

        objectName: "scoreboardmessage"
        x: 16
        y: 52
        width: Theme.contentWidth
        height: 40
        text: frame === 1 ? qsTr("A star marks a student with many points but little achievement. Use the switch to rank by achievement.")
                          : qsTr("Students are ranked by their current achievement points. Use the switch to rank by engagement.")
    }

    // The close bar covers the foot of the screen.
    ScoreboardPane { anchors { fill: parent; topMargin: 96; bottomMargin: 22 } }
}
