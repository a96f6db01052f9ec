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
    Tick { objectName: "tick1"; x: Theme.stageWidth - Theme.margin - width; y: 6 }

    ScrollPane {
        anchors { fill: parent; topMargin: 226 }
        spacing: 7
        delegate: TextSelect { symbol: ({ 4: "close", 6: "check" })[frame] ?? "" }
    }
}
