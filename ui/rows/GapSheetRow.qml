import QtQuick
import BrindleOrv

ActionRow {
    id: sheet

    objectName: "gapsheet"

    RowAction { objectName: "dataentry"; row: sheet; width: 74; icon: "edit"; text: qsTr("Data entry"); current: true }
    RowAction { objectName: "dataanalysis"; row: sheet; visible: sheet.values.forStaff; icon: "grid_on"; text: qsTr("Analysis") }
    RowAction { objectName: "documents"; row: sheet; visible: false }
    RowAction { objectName: "dataexport"; row: sheet; visible: sheet.values.forStaff; icon: "download"; text: qsTr("Export") }
    RowAction { objectName: "report"; row: sheet; icon: "picture_as_pdf"; text: qsTr("Report") }
}
