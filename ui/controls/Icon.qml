import QtQuick
import BrindleOrv

// A Material icon, by its name.
Text {
    property string name
    property int size: 24

    width: size
    height: size
    text: name
    color: Theme.brand
    font.family: Theme.iconTypeface
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Accessible.ignored: true
}
