import QtQuick
import BrindleOrv

// Plain text. Given a width and a height, it wraps and then shrinks to fit them.
Text {
    color: Theme.ink
    font.family: Theme.typeface
    font.pixelSize: Theme.bodySize
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    fontSizeMode: wrapMode === Text.NoWrap ? Text.Fit : Text.VerticalFit
    minimumPixelSize: 8
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
