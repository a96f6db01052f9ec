import QtQuick
import BrindleOrv

// One of the pickers: a line for its heading or back button, and a list.
Sheet {
    property alias delegate: pane.delegate
    property alias scrollBarWidth: pane.scrollBarWidth
    readonly property alias count: pane.count

    // Where there is no bar, the strip between the menu and the sheet names the route.
    Caption {
        objectName: "route"
        x: 16
        y: -20
        height: 24
        font { pixelSize: 13; weight: Font.DemiBold; capitalization: Font.AllUppercase; letterSpacing: 1 }
    }
    ScrollPane {
        id: pane
        anchors { fill: parent; topMargin: 52 }
        spacing: 7
        scrollBarWidth: 20
    }
}
