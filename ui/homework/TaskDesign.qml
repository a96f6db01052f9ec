import QtQuick
import BrindleOrv

// What the homework is to be: a topic, then questions of as many of its activities as are wanted.
Sheet {
    BackButton { text: qsTr("Design the task") }

    TickColumn {
        y: 46
        width: 300
        height: 281
        title: qsTr("1  Topic")
        delegate: SelectedName { textSize: Theme.smallSize }
    }

    StepHint { step: activityselection; icon: "category"; text: qsTr("Choose a topic to see its activities.") }
    TickColumn {
        id: activityselection
        objectName: "activityselection"
        x: 285
        y: 46
        width: 195
        height: 281
        title: qsTr("2  Activity")
        delegate: SelectedName { textSize: Theme.smallSize }
    }

    StepHint { step: questionselection; icon: "checklist"; text: qsTr("Choose an activity to see its questions.") }
    TickColumn {
        id: questionselection
        objectName: "questionselection"
        y: 331
        width: Theme.stageWidth
        height: 265
        title: qsTr("3  Questions")
        delegate: SelectedName {
            // A very long question gets a third line in place of tiny type.
            height: text.length > 125 ? 52 : 35
            multiple: true
            textSize: Theme.smallSize
        }
    }

    Caption {
        property int count: 0

        objectName: "picked"
        x: 16
        y: 604
        height: Theme.controlHeight
        text: count === 1 ? qsTr("1 question picked") : qsTr("%1 questions picked").arg(count)
        font.weight: Font.Medium
    }
    Button { objectName: "previewtask"; x: 195; y: 604; width: 130; style: Button.Outlined; text: qsTr("Preview") }
    Button { objectName: "settask"; x: 335; y: 604; width: 130; text: qsTr("Set task") }
}
