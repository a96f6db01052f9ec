import QtQuick
import BrindleOrv

// A button on a row: a symbol over a short caption.
BarButton {
    required property ListRow row

    anchors.verticalCenter: parent.verticalCenter
    width: 58
    textSize: 12
    wired: true

    onTapped: row.tapPart(objectName)
}
