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
    // A note of a withdrawn task is longer than the usual line, and pushes the list down.
    Label {
        id: messages
        objectName: "messages"
        x: 16
        y: 48
        width: Theme.contentWidth
        height: Math.max(46, implicitHeight)
        color: Theme.muted
        font.pixelSize: 16
        fontSizeMode: Text.FixedSize
    }
    ScrollPane {
        id: pane
        anchors { fill: parent; topMargin: messages.y + messages.height + 14 }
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
