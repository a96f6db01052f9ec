import QtQuick
import BrindleOrv

// The plain row: one text, and what its frame says about it.
ListRow {
    id: row

    property string icon: ({ 9: "assignment", 10: "fact_check", 11: "insights", 12: "emoji_events" })[frame] ?? ""
    // At the right-hand end.
    property string symbol: face.symbol || (wired ? "chevron_right" : "")
    property alias titlebook: titlebook

    objectName: "textselect"

    RowFace {
        id: face
        anchors.fill: parent
        frame: row.frame
    }
    Icon {
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        name: row.icon
        color: face.accent
    }
    Label {
        id: titlebook
        objectName: "titlebook"
        anchors { fill: parent; margins: 4; leftMargin: row.icon ? 58 : 18; rightMargin: 46 }
        text: row.text
        font.weight: Font.Medium
        Accessible.ignored: true
    }
    Icon {
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        name: row.symbol
        color: face.isPlain ? Theme.muted : face.accent
    }
}
