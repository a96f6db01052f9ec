import QtQuick
import BrindleOrv

Item {
    id: bar

    readonly property bool nothingChosen: edexcel.opacity === 1 && aqa.opacity === 1

    component Board: Button {
        width: 84
        height: 46
        style: frame === 2 ? Button.Filled : Button.Outlined
        textSize: 16
    }

    Row {
        x: Theme.margin
        y: 12
        spacing: 7.5

        Board { id: edexcel; objectName: "edexcel"; text: qsTr("Edexcel") }
        Board { id: aqa; objectName: "aqa"; text: qsTr("AQA") }
        Board { objectName: "ocr"; text: qsTr("OCR") }
        Board { objectName: "wjec"; text: qsTr("WJEC") }
        Board { objectName: "other"; text: qsTr("Other") }
    }
    Caption {
        y: bar.height + 24
        width: bar.width
        visible: bar.nothingChosen
        text: qsTr("Choose your exam board to see its mark sheets.")
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
    }
}
