import QtQuick
import BrindleOrv

// A student in the staff's list. Frames 3 and 7 are its stripes.
ListRow {
    id: row

    component Detail: Label {
        y: 4
        height: 55
        color: Theme.muted
        font.pixelSize: 15
    }

    objectName: "editstudents"

    RowFace {
        anchors.fill: parent
        frame: row.frame === 3 ? 3 : 2
    }
    Icon { x: 18; anchors.verticalCenter: parent.verticalCenter; name: "person" }
    Label {
        objectName: "studentname"
        anchors { fill: parent; margins: 4; leftMargin: 58; rightMargin: 224 }
        text: row.text
        font.weight: Font.Medium
        Accessible.ignored: true
    }
    Detail { x: 232; text: qsTr("Year") }
    Detail { objectName: "yeargroup"; x: 268; width: 26; text: row.values.yeargroup ?? "" }
    // Class names can be long, so they have the most room.
    Detail { objectName: "classname"; x: 298; width: 108; text: row.values.classname ?? "" }
    Icon {
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
        color: Theme.muted
    }
}
