import QtQuick
import BrindleOrv

GapList {
    pane { spacing: 7; scrollBarWidth: 20 }
    pane.delegate: TextSelect { icon: "menu_book" }

    BackButton { text: qsTr("Choose an exam board") }
}
