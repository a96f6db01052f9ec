import QtQuick

// An item that is picked up and put down. It reports the pointer in its parent's coordinates, also
// outside the window, and leaves the moving to whoever has wired it.
Item {
    id: draggable

    property int frame: 1
    property bool wired: false
    // How much of its top and of its foot cannot be taken hold of.
    property real inset: 0
    readonly property bool held: area.pressed

    signal grabbed(point pointer)
    signal moved(point pointer)
    signal dropped(point pointer)

    MouseArea {
        id: area

        property point pointer

        function follow(mouse: MouseEvent): point {
            pointer = mapToItem(draggable.parent, mouse.x, mouse.y);
            return pointer;
        }

        anchors { fill: parent; topMargin: draggable.inset; bottomMargin: draggable.inset }
        visible: draggable.wired
        preventStealing: true
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => draggable.grabbed(follow(mouse))
        onPositionChanged: mouse => draggable.moved(follow(mouse))
        onReleased: mouse => draggable.dropped(follow(mouse))
        // An interrupted drag ends where it last was.
        onCanceled: draggable.dropped(pointer)
    }
}
