import QtQuick
import BrindleOrv

Sheet {
    // At frame 2 it is where the held card would land.
    component Zone: Rectangle {
        property int frame: 1

        x: -17
        width: 500
        radius: 16
        color: frame === 2 ? Theme.brandTint : Theme.band
        border.color: frame === 2 ? Theme.brand : Theme.line
        border.width: frame === 2 ? 2 : 1
    }

    component ZoneTitle: Label {
        id: title

        // Under the cards, which may pass over it; none that counts for a group rests there.
        x: 233 - width / 2
        height: 28
        leftPadding: 18
        rightPadding: 18
        wrapMode: Text.NoWrap
        fontSizeMode: Text.FixedSize
        color: Theme.textOnBrand
        font { pixelSize: 18; weight: Font.DemiBold }

        Rectangle {
            z: -1
            anchors.fill: parent
            radius: title.height / 2
            color: Theme.brand
        }
    }

    component SortCard: ActivityCard { textName: "title" }

    BackButton {}

    // Scaled, so that both zones have room for five cards.
    Item {
        objectName: "question"
        x: 30
        y: 40
        scale: 0.9
        transformOrigin: Item.TopLeft

        QuestionText { objectName: "sortittitle"; x: -12; y: 8; width: 490; height: 46; font.pixelSize: 23 }
        Caption {
            x: 18
            y: 148
            width: 430
            height: 26
            // Only while a card is left on the pile, above the first group.
            visible: Array.from(parent.children).some(card => card.objectName.startsWith("item")
                                                                && card.visible
                                                                && card.y < firstGroup.y)
            text: qsTr("Drag each card into its group.")
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
        }

        // A card's y says where it counts (sortzones.cpp). The upper box starts just below the
        // lowest face on the pile, and each ends where the faces of its own cards can reach.
        Zone { objectName: "zone1"; y: 244; height: 192 }
        ZoneTitle { id: firstGroup; objectName: "group1title"; y: 230 }
        Zone { objectName: "zone2"; y: 452; height: 226 }
        ZoneTitle { objectName: "group2title"; y: 438 }

        // From the bottom of the pile up, in an order that does not give the groups away.
        SortCard { objectName: "item5" }
        SortCard { objectName: "item9" }
        SortCard { objectName: "item2" }
        SortCard { objectName: "item4" }
        SortCard { objectName: "item6" }
        SortCard { objectName: "item1" }
        SortCard { objectName: "item10" }
        SortCard { objectName: "item7" }
        SortCard { objectName: "item3" }
        SortCard { objectName: "item8" }
    }
}
