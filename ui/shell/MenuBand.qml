import QtQuick
import BrindleOrv

// The controls of the band at the top: the main menu, and those that stand in while it is hidden.
Item {
    component Tab: BarButton {
        required property int position

        x: 8 + position * 117
        y: 50
        width: 113
        opacity: 0
    }

    component Link: Button {
        y: 2
        height: 46
        opacity: 0
        style: Button.Plain
        textSize: 15
    }

    component Action: Button {
        x: Theme.stageWidth - Theme.margin - width
        y: 54
        width: 130
        opacity: 0
    }

    Tab { objectName: "takeatest"; position: 0; icon: "book"; text: qsTr("Take a test") }
    Tab { objectName: "skillsoverview"; position: 1; icon: "assignment"; text: qsTr("Tasks") }
    Tab { objectName: "gapanalysis"; position: 2; icon: "assessment"; text: qsTr("Gap analysis") }
    Tab { objectName: "scoreboard"; position: 3; icon: "emoji_events"; text: qsTr("Scoreboard") }

    Link { objectName: "editprofile"; x: logout.x - width; visible: false; text: qsTr("Edit profile") }
    Link { objectName: "classlists"; x: classanalysis.x - width; visible: false; text: qsTr("Class lists") }
    Link { id: classanalysis; objectName: "classanalysis"; x: logout.x - width; visible: false; text: qsTr("Class analysis") }
    Link { id: logout; objectName: "logout"; x: Theme.stageWidth - 8 - width; text: qsTr("Log out") }

    Label {
        objectName: "questionprogress"
        x: 16
        y: 54
        height: Theme.controlHeight
        opacity: 0
        font.weight: Font.DemiBold
        Accessible.ignored: opacity === 0
    }
    Action { objectName: "markit"; text: qsTr("Mark") }
    Action { objectName: "nextqu"; text: qsTr("Next") }
    Action { objectName: "savebutton"; text: qsTr("Save") }
    Action { objectName: "cancelbutton"; x: 195; style: Button.Outlined; text: qsTr("Cancel") }
    BackButton { y: 56; opacity: 0 }
}
