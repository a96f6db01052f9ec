import QtQuick
import BrindleOrv

// The places of a scoreboard.
ScrollPane {
    id: pane

    firstRowY: 10
    spacing: 12
    delegate: TextSelect {
        icon: index < 3 ? "emoji_events" : "person"
        titlebook.font.pixelSize: 16
        titlebook.lineHeight: 1.1
    }

    EmptyNote {
        y: 120
        visible: pane.count === 0
        icon: "emoji_events"
        text: qsTr("Nobody is on this scoreboard yet.")
    }
}
