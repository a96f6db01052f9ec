import QtQuick
import BrindleOrv

GapList {
    pane.firstRowY: 20
    pane.delegate: GapEdit {}

    Heading { x: 16; y: 4; height: 44; text: qsTr("Your school's templates") }
    EmptyNote {
        objectName: "notemplates"
        icon: "description"
        text: qsTr("Your school has no templates of its own.")
    }
}
