import QtQuick
import BrindleOrv

// A Field with its name written above it, in the 22 units that the layout must leave there. While
// what it holds is wrong, that line says what is wrong instead, in the wrong colour with its symbol.
Field {
    id: field

    Icon {
        x: 0
        y: -22
        visible: field.problem !== ""
        name: "error"
        size: 20
        color: Theme.wrong
    }
    Caption {
        objectName: "caption"
        x: field.problem ? 24 : 2
        y: -22
        width: field.width - x - 24
        height: 20
        text: field.problem || field.name
        color: field.problem ? Theme.wrong : Theme.muted
        font.weight: Font.Medium
        wrapMode: field.problem ? Text.NoWrap : Text.Wrap
        Accessible.ignored: true
    }
}
