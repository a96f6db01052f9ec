import QtQuick
import BrindleOrv

ActionRow {
    id: entry

    objectName: "gapedit"

    Tick { objectName: "tick"; anchors.verticalCenter: parent.verticalCenter; width: 28; frame: entry.values.tick }
    RowAction { objectName: "templatecsv"; row: entry; icon: "grid_on"; text: qsTr("CSV") }
    RowAction { objectName: "uploadtemplate"; row: entry; icon: "upload_file"; text: qsTr("Replace") }
    RowAction { objectName: "deletebutton"; row: entry; icon: "delete"; text: qsTr("Delete") }
}
