import QtQuick
import BrindleOrv

// The window, with the stage scaled whole into it.
Window {
    id: window

    // How far the stage must rise for the focused box to clear an on-screen keyboard.
    readonly property real lift: {
        const keyboard = Qt.inputMethod.keyboardRectangle; // qmllint disable
        if (keyboard.height <= 0 || !activeFocusItem)
            return 0;
        const bottom = activeFocusItem.mapToItem(stage, 0, activeFocusItem.height + 2 * Theme.margin).y;
        return Math.max(0, height / 2 + (bottom - stage.height / 2) * stage.scale - keyboard.y);
    }

    // The stage's own size, shrunk whole where the screen is smaller, as a phone's is.
    readonly property real fit: Math.min(1, Screen.desktopAvailableWidth / Theme.stageWidth,
                                         Screen.desktopAvailableHeight / Theme.stageHeight)

    width: Math.floor(Theme.stageWidth * fit)
    height: Math.floor(Theme.stageHeight * fit)
    minimumWidth: Theme.stageWidth / 2
    minimumHeight: Theme.stageHeight / 2
    visible: true
    title: "BrindleOrv"
    color: Theme.line

    Binding {
        target: Theme
        property: "pixelsPerUnit"
        value: stage.scale * stage.Screen.devicePixelRatio
    }

    Stage {
        id: stage
        objectName: "stage"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -window.lift
        scale: Math.min(window.width / width, window.height / height)
    }
}
