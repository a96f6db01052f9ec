import QtQuick
import BrindleOrv

// A row with a name, and RowActions at its right-hand end.
ListRow {
    id: row

    default property alias actions: buttons.data

    height: 72

    children: [
        RowFace {
            anchors.fill: parent
            frame: row.frame
        },
        Label {
            objectName: "titlebook"
            anchors { fill: parent; margins: 4; leftMargin: 16; rightMargin: buttons.width + 16 }
            text: row.text
            font { pixelSize: 16; weight: Font.Medium }
            Accessible.ignored: true
        },
        Row {
            id: buttons
            x: row.width - width - 12
            height: row.height
        }
    ]
}
