import QtQuick
import BrindleOrv

// The screen of both do-it kinds. What is asked and answered is never cut off: the picture gives
// up height to it, keeping its shape, and everything ends above the foot of the screen.
Sheet {
    id: sheet

    // Between the parts under the picture, and below the last of them.
    readonly property real gap: 6
    // What the picture leaves room for, from its foot to the foot of the screen.
    readonly property real underPicture: hint.anchors.topMargin + hint.height
                                         + questions.anchors.topMargin + questions.height + gap

    BackButton {}

    Heading { objectName: "title"; x: 16; y: 46; width: 448; height: 28 }
    Caption { objectName: "definition"; x: 16; y: 74; width: 448; height: 44; verticalAlignment: Text.AlignTop }

    Tappable {
        id: picture

        property string file
        // The size that the pictures are drawn at, which they are shown at where there is room.
        readonly property size drawn: Qt.size(Theme.contentWidth, 300)

        objectName: "imagereference"
        x: (Theme.stageWidth - width) / 2
        y: 120
        height: Math.max(0, Math.min(drawn.height, sheet.height - y - sheet.underPicture))
        width: height * drawn.width / drawn.height
        radius: 0
        text: qsTr("Enlarge the picture")

        Picture { anchors.fill: parent; file: picture.file ? "doit/" + picture.file : "" }
        Rectangle { anchors.fill: parent; color: "transparent"; border.color: Theme.line }
    }
    Row {
        id: hint
        anchors { top: picture.bottom; topMargin: 2; right: picture.right }
        spacing: 3

        Icon { name: "zoom_in"; size: 17; color: Theme.muted }
        Caption { text: qsTr("Tap the picture to enlarge it"); font.pixelSize: 13 }
    }

    Item {
        id: questions
        objectName: "questions"
        x: Theme.margin
        anchors { top: hint.bottom; topMargin: 3 }
        width: Theme.contentWidth
        height: question1.visible ? question1.height : fillinthegaps.y + fillinthegaps.height

        // On the answer line, and like the answer box, with room for the verdict.
        Field {
            id: fillinthegaps
            objectName: "fillinthegaps"
            y: question1.y + answerbox.y
            width: Theme.contentWidth
            name: qsTr("Fill in the gaps")
            icon: tick.frame === 1 ? "edit" : ""
            leftPadding: answerbox.leftPadding
        }

        Item {
            id: question1
            objectName: "question1"
            width: parent.width
            // Down to the foot of the last part shown. Each part is as tall as it needs.
            height: Math.max(answerbox.y + answerbox.height, full.visible ? full.y + full.height : 0,
                             verdict.visible ? verdict.y + verdict.height : 0)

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
                anchors { top: question.bottom; topMargin: sheet.gap }
                width: parent.width
                wraps: true
                name: question.text
                // The verdict takes the place of the pencil, so that the answer keeps its width.
                icon: tick.frame === 1 ? "edit" : ""
                leftPadding: 50
                placeholder: qsTr("Type your answer")
            }
            Caption {
                id: full
                objectName: "answerlinefull"
                anchors { top: answerbox.bottom; topMargin: sheet.gap; left: answerbox.left; leftMargin: 16 }
                width: parent.width - anchors.leftMargin
                visible: answerbox.editable && answerbox.full
                text: qsTr("The answer line is full: an answer takes up to %1 characters.")
                      .arg(answerbox.longest)
            }
            RowFace {
                id: verdict
                anchors { top: answerbox.bottom; topMargin: sheet.gap }
                width: parent.width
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
        y: questions.y + (fillinthegaps.visible ? fillinthegaps.y + (fillinthegaps.height - height) / 2
                                                : question1.y + answerbox.y + (answerbox.height - height) / 2)
        visible: frame !== 1
    }
}
