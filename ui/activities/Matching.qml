import QtQuick
import BrindleOrv

Sheet {
    Item {
        objectName: "adNumber1"
        y: 26
        width: parent.width
        height: 200

        QuestionText { objectName: "definition"; y: 28; height: 160; font.pixelSize: 22 }
    }
    BackButton {}
    Tick { id: mark; objectName: "tick1"; x: Theme.stageWidth - Theme.margin - width; y: 6 }
    // Where the mark will stand, while there are answers to tap.
    Caption {
        anchors { right: parent.right; rightMargin: 16 }
        y: 4
        height: 44
        visible: mark.frame === 1 && answers.count > 0
        text: qsTr("Tap the answer that matches.")
    }

    ScrollPane {
        id: answers
        anchors { fill: parent; topMargin: 226 }
        spacing: 7
        delegate: TextSelect { symbol: ({ 4: "close", 6: "check" })[frame] ?? "" }
    }
}
