import QtQuick
import BrindleOrv

Sheet {
    component Password: LabelledField {
        y: 160
        width: 219
        secret: true
    }

    component Job: Button {
        width: Theme.contentWidth
        height: 52
        style: Button.Outlined
        tint: Theme.wrong
    }

    Heading { x: 16; y: 4; height: 44; text: qsTr("Admin jobs") }
    StatusNote { y: 52 }

    Password { objectName: "staffpass"; x: Theme.margin; name: qsTr("Your password"); icon: "password" }
    Password { objectName: "authentpass"; x: 246; name: qsTr("Authentication password"); icon: "vpn_key" }

    Caption { x: 17; y: 232; text: qsTr("With both passwords filled in, a job starts as soon as you tap it.") }
    Column {
        x: Theme.margin
        y: 262
        spacing: 16

        Job { objectName: "button1"; icon: "restart_alt"; text: qsTr("Clear all progress data") }
        Job { objectName: "button2"; icon: "emoji_events"; text: qsTr("Clear all engagement points") }
        Job { objectName: "button3"; icon: "person_remove"; text: qsTr("Clear all 'Deleted' students") }
        Job { objectName: "button4"; icon: "delete_forever"; text: qsTr("Remove all students") }
    }
}
