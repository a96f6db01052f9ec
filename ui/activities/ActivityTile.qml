import QtQuick
import BrindleOrv

// One kind of activity, with its score. Frame 1 has no score yet; 2 is red, 3 amber and 4 green.
Tappable {
    id: tile

    required property int kind
    property alias icon: symbol.name

    objectName: "activity" + kind
    x: Theme.margin
    y: 116 + (kind - 1) * 70
    width: Theme.contentWidth
    height: 63

    Rectangle {
        anchors.fill: parent
        radius: tile.radius
        color: [Theme.card, Theme.wrongTint, Theme.nearlyTint, Theme.rightTint][tile.frame - 1]
        border.color: tile.frame === 1 ? Theme.line : color
    }
    Icon {
        id: symbol
        x: 18
        anchors.verticalCenter: parent.verticalCenter
    }
    Label {
        objectName: "keytitle"
        anchors { fill: parent; margins: 4; leftMargin: 58; rightMargin: 46 }
        text: tile.text
        font.weight: Font.Medium
        Accessible.ignored: true
    }
    Icon {
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        name: ["chevron_right", "star_border", "star_half", "star"][tile.frame - 1]
        color: [Theme.muted, Theme.wrong, Theme.nearly, Theme.right][tile.frame - 1]
    }
}
