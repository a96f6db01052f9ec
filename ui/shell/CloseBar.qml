import QtQuick
import BrindleOrv

// The bar under a page. All of it is the button.
Button {
    width: Theme.stageWidth
    height: 50
    radius: 0
    icon: "close"
    text: qsTr("Close")
}
