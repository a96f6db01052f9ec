import QtQuick
import BrindleOrv

GapList {
    id: sheet

    pane.firstRowY: 20
    pane.delegate: GapSheetRow {}

    BackButton { id: back; text: qsTr("Mark sheets") }
    Heading { x: 16; y: 4; height: 44; visible: !back.visible; text: back.text }
    Button {
        objectName: "filteronoff"
        x: sheet.width - width - 4
        y: 4
        height: 44
        style: Button.Plain
        icon: frame === 2 ? "check_box" : "check_box_outline_blank"
        text: qsTr("Our school's only")
        textSize: 15

        Accessible.role: Accessible.CheckBox
        Accessible.checked: frame === 2
    }
    EmptyNote {
        visible: sheet.pane.count === 0
        icon: "assessment"
        text: qsTr("There are no mark sheets for this exam board and year group.")
    }
}
