import QtQuick
import BrindleOrv

Item {
    Row {
        x: Theme.margin
        y: 4

        BarButton { objectName: "retrieveresults"; width: 150; icon: "fact_check"; text: qsTr("Retrieve results") }
        BarButton { objectName: "uploadtemplate"; width: 150; icon: "upload_file"; text: qsTr("Upload template") }
        BarButton { objectName: "edittemplate"; width: 150; icon: "edit"; text: qsTr("Edit template") }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.line
    }
}
