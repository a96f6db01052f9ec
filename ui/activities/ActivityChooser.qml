import QtQuick
import BrindleOrv

Sheet {
    Picture {
        property int frame: 1

        objectName: "picture"
        x: Theme.margin
        width: Theme.contentWidth
        height: 104
        file: "topics/" + frame + ".svg"
    }
    IconButton {
        objectName: "backtomenu"
        x: Theme.margin + 4
        y: 4
        icon: "arrow_back"
        tint: Theme.textOnBrand
        text: qsTr("Back to the topics")
    }
    Heading {
        objectName: "chosentext"
        x: Theme.margin + 16
        y: 44
        width: 290
        height: 50
        color: Theme.textOnBrand
        font { pixelSize: Theme.titleSize; weight: Font.Bold }
        verticalAlignment: Text.AlignBottom
    }

    ActivityTile { kind: 1; icon: "view_headline" }
    ActivityTile { kind: 2; icon: "rule" }
    ActivityTile { kind: 3; icon: "radio_button_checked" }
    ActivityTile { kind: 4; icon: "link" }
    ActivityTile { kind: 5; icon: "image" }
    ActivityTile { kind: 6; icon: "bar_chart" }
    ActivityTile { kind: 7; icon: "format_list_numbered" }
}
