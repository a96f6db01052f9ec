import QtQuick
import BrindleOrv

// The screen of both do-it kinds.
Sheet {
    BackButton {}

    Heading { objectName: "title"; x: 16; y: 46; width: 448; height: 28 }
    Caption { objectName: "definition"; x: 16; y: 74; width: 448; height: 44; verticalAlignment: Text.AlignTop }

    Tappable {
        id: picture

        property string file

        objectName: "imagereference"
        x: Theme.margin
        y: 120
        width: Theme.contentWidth
        height: 300
        radius: 0
        text: qsTr("Enlarge the picture")

        Picture { anchors.fill: parent; file: picture.file ? "doit/" + picture.file : "" }
        Rectangle { anchors.fill: parent; color: "transparent"; border.color: Theme.line }
    }
    Row {
        anchors { top: picture.bottom; topMargin: 2; right: picture.right }
        spacing: 3

        Icon { name: "zoom_in"; size: 17; color: Theme.muted }
        Caption { text: qsTr("Tap the picture to enlarge it"); font.pixelSize: 13 }
    }

    Item {
        objectName: "questions"
        x: Theme.margin
        y: 442

        Field { objectName: "fillinthegaps"; y: 84; width: 394; name: qsTr("Fill in the gaps") }

        Item {
            objectName: "question1"

            Label {
                id: question
                objectName: "question"
                x: 1
                width: 448
                height: 78
                font { pixelSize: 18; weight: Font.DemiBold }
            }
            Field {
                objectName: "answerbox"
                y: 84
                width: tick.frame === 1 ? Theme.contentWidth : 394
                name: question.text
                icon: "edit"
                placeholder: qsTr("Type your answer")
            }
            RowFace {
                y: 142
                width: Theme.contentWidth
                height: 60
                visible: rightanswer.text !== ""
                frame: 6

                Caption { x: 16; y: 7; text: qsTr("The right answer"); color: Theme.right }
            }
            Label {
                id: rightanswer
                objectName: "rightanswer"
                x: 16
                y: 166
                width: 418
                height: 30
                font.weight: Font.DemiBold
            }
        }
    }
    Tick { id: tick; objectName: "tick1"; x: Theme.stageWidth - Theme.margin - width; y: 528 }
}
