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
        id: questions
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
                id: answerbox
                objectName: "answerbox"
                y: 84
                width: Theme.contentWidth
                wraps: true
                name: question.text
                // The verdict takes the place of the pencil, so that the answer keeps its width.
                icon: tick.frame === 1 ? "edit" : ""
                leftPadding: 50
                placeholder: qsTr("Type your answer")
            }
            Caption {
                objectName: "answerlinefull"
                anchors { top: answerbox.bottom; topMargin: 6; left: answerbox.left; leftMargin: 16 }
                visible: answerbox.editable && answerbox.full
                text: qsTr("The answer line is full: an answer takes up to %1 characters.")
                      .arg(answerbox.longest)
            }
            RowFace {
                anchors { top: answerbox.bottom; topMargin: 8 }
                width: Theme.contentWidth
                height: rightanswer.y + rightanswer.height + 8
                visible: rightanswer.text !== ""
                frame: 6

                Caption { x: 16; y: 7; text: qsTr("The right answer"); color: Theme.right }
                Label {
                    id: rightanswer
                    objectName: "rightanswer"
                    x: 16
                    y: 24
                    width: parent.width - 32
                    font.weight: Font.DemiBold
                }
            }
        }
    }
    // On the answer line, as an examiner marks one.
    Tick {
        id: tick
        objectName: "tick1"
        x: Theme.margin + 3
        y: questions.y + answerbox.y + (answerbox.height - height) / 2
        visible: frame !== 1
    }
}
