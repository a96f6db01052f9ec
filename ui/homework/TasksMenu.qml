import QtQuick
import BrindleOrv

Sheet {
    Heading {
        x: 16
        y: 8
        height: 40
        text: qsTr("Homework")
        font { pixelSize: Theme.titleSize; weight: Font.Bold }
    }
    Label {
        objectName: "messages"
        x: 16
        y: 48
        width: Theme.contentWidth
        height: 46
        color: Theme.muted
        font.pixelSize: 16
    }
    ScrollPane {
        id: pane
        anchors { fill: parent; topMargin: 108 }
        spacing: 7
        delegate: TextSelect {}
    }
    EmptyNote {
        y: 230
        visible: pane.count === 0
        icon: "assignment_turned_in"
        text: qsTr("You have no homework task at the moment.")
    }
}
