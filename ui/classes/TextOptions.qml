import QtQuick
import BrindleOrv

Sheet {
    Caption {
        x: 16
        y: 4
        width: Theme.contentWidth
        height: 40
        text: qsTr("Tap to switch on or off for the whole school. Each tap is saved.")
    }
    ScrollPane {
        anchors { fill: parent; topMargin: 46 }
        spacing: 7
        delegate: TextSelect {
            // Rich text does not shrink to fit by itself.
            titlebook.scale: Math.min(1, titlebook.height / titlebook.contentHeight)
            titlebook.textFormat: Text.RichText
            titlebook.horizontalAlignment: Text.AlignHCenter
            titlebook.font.weight: Font.Normal

            Accessible.role: Accessible.CheckBox
            Accessible.checked: frame === 6
            Accessible.name: text.replace(/<[^>]*>/g, " ")
        }
    }
}
