import QtQuick
import BrindleOrv

// What every control is built on. Unless it is wired and can be seen, taps pass through it.
Item {
    id: control

    property int frame: 1
    property string text
    property bool wired: false
    // The corners of the shade that shows it pressed.
    property real radius: Theme.radius
    readonly property bool live: wired && enabled && opacity > 0
    readonly property bool pressed: area.containsPress

    signal tapped

    implicitHeight: Theme.controlHeight

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.ignored: opacity === 0
    Accessible.onPressAction: if (live) tapped()

    MouseArea {
        id: area

        // Where it was pressed. A pointer let go further from there, whichever way, was swiping
        // or dragging, as a finger that starts a phone's back gesture on it does.
        property point pressedAt

        anchors.fill: parent
        visible: control.live
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => pressedAt = Qt.point(mouse.x, mouse.y)
        onClicked: mouse => {
            if (Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) < Theme.tapSlop)
                control.tapped();
        }
    }

    Rectangle {
        z: 1
        anchors.fill: parent
        visible: control.pressed
        radius: control.radius
        color: Theme.pressedShade
    }
}
