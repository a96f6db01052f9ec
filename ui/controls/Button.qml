import QtQuick
import BrindleOrv

Tappable {
    id: button

    enum Style { Filled, Outlined, Plain }

    property int style: Button.Filled
    property string icon
    property color tint: Theme.brand
    property int textSize: Theme.bodySize
    readonly property color foreground: style === Button.Filled ? Theme.textOnBrand : tint
    // The room beside the caption, both sides together.
    property real padding: style === Button.Plain ? 24 : 40
    // What is left of it beside a caption that would not fit otherwise.
    readonly property real tightPadding: Math.min(padding, 12)
    readonly property real iconRoom: icon ? symbol.width + caption.spacing : 0

    implicitWidth: label.implicitWidth + iconRoom + padding
    radius: 12

    Rectangle {
        anchors.fill: parent
        visible: button.style !== Button.Plain
        radius: button.radius
        color: button.style === Button.Filled ? button.tint : Theme.card
        border.color: button.tint
        // At least a whole pixel: a thinner outline that is scaled down can vanish along an edge.
        border.width: Math.max(1, 1 / Theme.pixelsPerUnit)
    }

    Row {
        id: caption
        anchors.centerIn: parent
        spacing: 8

        Icon {
            id: symbol
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: button.icon
            size: button.textSize + 5
            color: button.foreground
        }
        // A button narrower than its text, such as one that names a class, gives up its padding
        // first, and then wraps the text and shrinks it.
        Label {
            id: label
            objectName: "caption"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, button.width - button.iconRoom - button.tightPadding))
            height: button.height - 4
            text: button.text
            color: button.foreground
            font.pixelSize: button.textSize
            font.weight: button.style === Button.Plain ? Font.Medium : Font.DemiBold
            Accessible.ignored: true
        }
    }
}
