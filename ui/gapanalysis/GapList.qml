import QtQuick
import BrindleOrv

// A list under a line for its back button or heading. Its rows are 80 apart.
Sheet {
    property alias pane: pane

    ScrollPane {
        id: pane
        anchors { fill: parent; topMargin: pane.firstRowY > 0 ? 44 : 50 }
        spacing: 8
    }
}
