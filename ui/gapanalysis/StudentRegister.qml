import QtQuick
import BrindleOrv

GapList {
    pane.firstRowY: 20
    pane.delegate: GroupExport2 { height: 72; icon: "person" }

    BackButton { text: qsTr("Choose a student") }
}
