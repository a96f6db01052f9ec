import QtQuick
import BrindleOrv

// A Field with its name written above it, in the 22 units that the layout must leave there.
Field {
    id: field

    Caption {
        x: 2
        y: -22
        width: field.width - 24
        height: 20
        text: field.name
        font.weight: Font.Medium
        Accessible.ignored: true
    }
}
