import QtQuick
import BrindleOrv

Sheet {
    // At frame 2 it is the answer that was given.
    component Verdict: Button {
        y: 530
        width: 219
        height: 96
        style: frame === 2 ? Button.Filled : Button.Outlined
        textSize: 22
    }

    BackButton {}

    Card { x: Theme.margin; y: 150; width: Theme.contentWidth; height: 258 }
    QuestionText { objectName: "statement"; x: 36; y: 178.85; height: 200 }
    Rectangle {
        objectName: "tear1"
        x: 4
        y: 148
        width: 476 - x
        height: 262
        color: Theme.paper
    }
    Caption {
        y: 104
        width: parent.width
        text: qsTr("Is this true or false?")
        font.pixelSize: Theme.bodySize
        horizontalAlignment: Text.AlignHCenter
    }

    Tick { objectName: "tick1"; anchors.horizontalCenter: parent.horizontalCenter; y: 433; width: 72 }
    Verdict { objectName: "truebutton"; x: Theme.margin; text: qsTr("True") }
    Verdict { objectName: "falsebutton"; x: 246; text: qsTr("False") }
}
