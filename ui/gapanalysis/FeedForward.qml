import QtQuick
import BrindleOrv

Sheet {
    // Frame 1 shows the question, and frame 2 its answer.
    component QuestionPane: Card {
        id: pane

        property int frame: 1
        readonly property bool revealed: frame === 2

        width: Theme.contentWidth
        height: 228
        color: revealed ? Theme.rightTint : Theme.card

        Caption {
            x: 20
            y: 16
            text: pane.revealed ? qsTr("Answer") : qsTr("Try this")
            font.weight: Font.Medium
        }
        Label {
            objectName: "question"
            anchors { fill: parent; margins: 20; topMargin: 40; bottomMargin: 76 }
            font { pixelSize: Theme.headingSize; weight: Font.Medium }
        }
        Button {
            objectName: "revealans"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
            style: Button.Outlined
            icon: pane.revealed ? "undo" : "visibility"
            text: pane.revealed ? qsTr("Show the question") : qsTr("Reveal the answer")
        }
    }

    BackButton { text: qsTr("Feed-forward") }

    Column {
        x: Theme.margin
        y: 52
        spacing: 12

        QuestionPane { objectName: "question1" }
        QuestionPane { objectName: "question2" }
        Tappable {
            id: link
            objectName: "weblink"
            width: Theme.contentWidth
            height: 88
            text: qsTr("Read more")

            RowFace { anchors.fill: parent; frame: 7 }
            Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; name: "public" }
            Label { x: 60; y: 14; text: link.text; color: Theme.brand; font.weight: Font.DemiBold }
            Caption {
                objectName: "weblink"
                anchors { fill: parent; leftMargin: 60; rightMargin: 20; topMargin: 38; bottomMargin: 10 }
            }
        }
    }
}
