import QtQuick
import BrindleOrv

PickerSheet {
    delegate: TextSelect { icon: "school" }

    Heading { x: 16; y: 4; height: 44; text: qsTr("Choose a year group") }
}
