import QtQuick
import BrindleOrv

GapList {
    pane.delegate: GroupExport2 { height: 72; icon: "person" }

    BackButton { text: qsTr("Choose a student") }
}
