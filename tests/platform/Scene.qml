import QtQuick
import BrindleOrv

Window {
    width: 480
    height: 800
    visible: true

    Item {
        objectName: "stage"
        anchors.fill: parent

        Button { objectName: "button"; width: 100 }
        Field { objectName: "field"; x: 200; width: 200 }
        ShakeMarker { objectName: "marker"; box: parent }
        Panel {
            objectName: "list"
            height: 400
            ScrollPane { spacing: 7; delegate: TextSelect {} }
        }
        Panel {
            objectName: "card"
            height: 100
            Button { objectName: "go"; width: 100 }
        }
    }
}
