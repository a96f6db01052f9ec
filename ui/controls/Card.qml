import QtQuick
import BrindleOrv

// A white surface on the paper, which keeps taps from what lies under it.
Sheet {
    color: Theme.card
    radius: Theme.radius
    border.color: Theme.line
}
