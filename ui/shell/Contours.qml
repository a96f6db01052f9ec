import QtQuick
import BrindleOrv

// The brand colour with its contour lines, from the top of the stage down to any height.
Rectangle {
    width: Theme.stageWidth
    color: Theme.brand
    clip: true

    Picture {
        width: Theme.stageWidth
        height: Theme.stageHeight
        file: "contours.svg"
        // Drawing it takes longer than a frame, and the first frame should not wait for that.
        asynchronous: true
    }
}
