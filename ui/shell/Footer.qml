import QtQuick
import BrindleOrv

// The two links that every screen leaves room for.
Row {
    component Link: Button {
        height: Theme.stageHeight - Theme.footerTop
        padding: 14
        style: Button.Plain
        tint: Theme.muted
        textSize: 13
    }

    x: Theme.stageWidth - 9 - width
    y: Theme.footerTop

    Link { objectName: "privacypolicybutton"; text: qsTr("Privacy") }
    Link { objectName: "disclaimerbutton"; text: qsTr("Disclaimer") }
}
