import QtQuick
import BrindleOrv

// The plain row: one text, and what its frame says about it.
ListRow {
    id: row

    property string icon: ({ 9: "assignment", 10: "fact_check", 11: "insights", 12: "emoji_events" })[frame] ?? ""
    // At the right-hand end.
    property string symbol: face.symbol || (wired ? "chevron_right" : "")
    property alias titlebook: titlebook
    // The usage-data row carries its text, and its icons with it, 5 units above the middle.
    readonly property real lift: frame === 11 ? 5 : 0

    objectName: "textselect"

    RowFace {
        id: face
        anchors.fill: parent
        frame: row.frame
    }
    Icon {
        x: 18
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -row.lift }
        name: row.icon
        color: face.accent
    }
    Label {
        id: titlebook
        objectName: "titlebook"
        anchors {
            fill: parent
            margins: 4
            leftMargin: row.icon ? 58 : 18
            rightMargin: 46
            bottomMargin: 4 + 2 * row.lift
        }
        text: row.text
        font.weight: Font.Medium
        Accessible.ignored: true
    }
    Icon {
        anchors {
            right: parent.right
            rightMargin: 16
            verticalCenter: parent.verticalCenter
            verticalCenterOffset: -row.lift
        }
        name: row.symbol
        color: face.isPlain ? Theme.muted : face.accent
    }
}
