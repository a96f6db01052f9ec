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

    implicitWidth: caption.width + (style === Button.Plain ? 24 : 40)
    radius: 12

    Rectangle {
        anchors.fill: parent
        visible: button.style !== Button.Plain
        radius: button.radius
        color: button.style === Button.Filled ? button.tint : Theme.card
        border.color: button.tint
    }

    Row {
        id: caption
        anchors.centerIn: parent
        spacing: 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: button.icon
            size: button.textSize + 5
            color: button.foreground
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: button.foreground
            font.pixelSize: button.textSize
            font.weight: button.style === Button.Plain ? Font.Medium : Font.DemiBold
            Accessible.ignored: true
        }
    }
}
