import QtQuick
import BrindleOrv

// A named place on the stage. Its content is built when it first comes into view, and is neither
// drawn nor tappable while the panel is parked or transparent. Nor is it tappable while the panel
// slides sideways, which C++ marks.
Item {
    id: panel

    // The content: a file under ui/, or one child item.
    property string file
    default property Component content

    property int frame: 1
    property bool built: false
    property bool sliding: false
    readonly property bool inView: visible && opacity > 0 && x > -width && x < Theme.stageWidth
                                   && y < Theme.stageHeight

    signal contentBuilt

    y: 2000
    width: Theme.stageWidth
    height: Theme.stageHeight

    onInViewChanged: if (inView) built = true
    onBuiltChanged: {
        if (content)
            loader.sourceComponent = content;
        else
            loader.source = Qt.resolvedUrl("../" + file);
        contentBuilt();
    }

    children: Loader {
        id: loader
        anchors.fill: parent
        visible: panel.inView
        enabled: !panel.sliding
    }
}
