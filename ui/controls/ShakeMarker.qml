import QtQuick
import BrindleOrv

// The mark of a box that must be filled in, at the right-hand end of a LabelledField's name. It is
// shaken, at frame 2, when the entry is missing or wrong.
Icon {
    required property Item box
    property int frame: 1

    x: box.x + box.width - width - 2
    y: box.y - height - 2
    size: 20
    name: frame === 2 ? "error" : "star_rate"
    font.pixelSize: frame === 2 ? 20 : 12
    color: Theme.wrong
}
