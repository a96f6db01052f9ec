import QtQuick
import BrindleOrv

PickerSheet {
    scrollBarWidth: 26
    delegate: GroupExport3 {}

    BackButton { maximumWidth: title.x - x - 8 }
    Caption {
        id: title
        objectName: "heading"
        anchors { right: parent.right; rightMargin: 18 }
        y: 4
        height: 44
        text: qsTr("Choose what to analyse")
    }
}
