import QtQuick
import BrindleOrv

// One step of setting homework: its title over a list to tick.
Item {
    id: column

    property alias title: heading.text
    property alias delegate: pane.delegate
    property alias scrollBarWidth: pane.scrollBarWidth
    property real listTop: 30
    // The room under the list.
    property real listMargin: 0
    // Shown once the server has answered with an empty list.
    property alias emptyText: note.text
    property bool answered: false

    Label {
        id: heading
        x: 16
        height: 28
        font { pixelSize: 15; weight: Font.DemiBold }
        Accessible.role: Accessible.Heading
    }
    ScrollPane {
        id: pane
        anchors { fill: parent; topMargin: column.listTop; bottomMargin: column.listMargin }
        delegate: SelectedName {}
    }
    Caption {
        id: note
        x: 16
        y: column.listTop + 6
        width: column.width - 2 * x
        visible: column.answered && pane.count === 0
    }
}
