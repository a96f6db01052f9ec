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
        anchors { fill: parent; margins: 4; leftMargin: 58; rightMargin: 200 }
        text: row.text
        font.weight: Font.Medium
        Accessible.ignored: true
    }
    Detail { x: 256; text: qsTr("Year") }
    Detail { objectName: "yeargroup"; x: 292; width: 38; text: row.values.yeargroup ?? "" }
    Detail { objectName: "classname"; x: 334; width: 72; text: row.values.classname ?? "" }
    Icon {
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
        color: Theme.muted
    }
}
