import QtQuick
import BrindleOrv

// A slim row that is ticked at frame 2.
ListRow {
    id: row

    // Whether other rows of its list can be ticked as well.
    property bool multiple: false
    property int textSize: 15
    readonly property bool ticked: frame === 2

    objectName: "selectedname"
    height: 35
    radius: 9

    Accessible.role: multiple ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.checked: ticked

    RowFace {
        anchors { fill: parent; bottomMargin: 2 }
        radius: row.radius
        frame: row.ticked ? 7 : 2

        Icon {
            x: 7
            anchors.verticalCenter: parent.verticalCenter
            size: 20
            name: row.multiple ? (row.ticked ? "check_box" : "check_box_outline_blank")
                               : (row.ticked ? "radio_button_checked" : "radio_button_unchecked")
            color: row.ticked ? Theme.brand : Theme.outline
        }
        Label {
            objectName: "selectednames"
            anchors { fill: parent; leftMargin: 34; rightMargin: 5; topMargin: 1; bottomMargin: 1 }
            text: row.text
            font.pixelSize: row.textSize
            lineHeight: 0.9
            Accessible.ignored: true
        }
    }
}
