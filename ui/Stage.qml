import QtQuick
import BrindleOrv

// The splash, and behind it the layers, which may be built once the splash is on screen. Until
// then the stage is unbuilt as a panel is, and a clip within it keeps what it is told.
Item {
    id: stage

    property bool built: false

    signal contentBuilt

    width: Theme.stageWidth
    height: Theme.stageHeight
    clip: true

    onBuiltChanged: {
        layers.setSource(Qt.resolvedUrl("Layers.qml"), { "stage": stage });
        contentBuilt();
    }

    Loader {
        id: layers
        anchors.fill: parent
    }

    Splash { objectName: "splashscreen" }
}
