import QtQuick
import BrindleOrv

// Shows the rows of a ScrollList, and scrolls by drag, wheel and bar.
Item {
    id: pane

    // The ScrollList. It is C++'s to set.
    property var list: null
    property alias delegate: view.delegate
    // From the foot of one row to the head of the next.
    property alias spacing: view.spacing
    // The y of the first row.
    property real firstRowY: 0
    // How much of the right-hand edge takes hold of the bar.
    property real scrollBarWidth: 26
    readonly property alias count: view.count
    readonly property bool overflows: view.contentHeight > view.height

    signal scrolled

    objectName: "scrollPaneworm"
    clip: true

    ListView {
        id: view

        // Only a drag goes to the tap guard: no tap follows a turn of the wheel.
        function reportDrag() {
            if (dragging)
                pane.list.dragTo(contentY - originY);
        }

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        model: pane.list
        currentIndex: -1
        cacheBuffer: 0
        header: Item { height: pane.firstRowY } // qmllint disable unqualified
        footer: Item { height: 6 }
        interactive: pane.overflows
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true

        onContentYChanged: {
            reportDrag();
            pane.scrolled();
        }
        onDragStarted: reportDrag()
        onDragEnded: pane.list.release()

        Accessible.role: Accessible.List
    }

    MouseArea {
        id: bar

        readonly property real travel: height - thumb.height
        readonly property real range: view.contentHeight - view.height
        property real grip

        function scrollTo(pointerY: real) {
            view.cancelFlick();
            view.contentY = view.originY + range * Math.max(0, Math.min(1, (pointerY - grip) / travel));
        }

        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: pane.scrollBarWidth
        visible: pane.overflows
        onPressed: mouse => {
            const onThumb = mouse.y >= thumb.y && mouse.y <= thumb.y + thumb.height;
            grip = onThumb ? mouse.y - thumb.y : thumb.height / 2;
            scrollTo(mouse.y);
        }
        onPositionChanged: mouse => scrollTo(mouse.y)

        Rectangle {
            id: thumb
            x: bar.width - 10
            y: bar.visible ? bar.travel * (view.contentY - view.originY) / bar.range : 0
            width: 5
            height: Math.max(40, bar.height * view.visibleArea.heightRatio)
            radius: width / 2
            color: bar.pressed ? Theme.brand : Theme.outline
        }
    }
}
