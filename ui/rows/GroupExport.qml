import QtQuick
import BrindleOrv

// A row whose report can be opened on screen, as a PDF or as a CSV file.
ListRow {
    id: row

    component Format: Button {
        y: 9
        width: 64
        height: 45
        style: Button.Outlined
        textSize: Theme.smallSize
        wired: true
    }

    objectName: "groupexport"

    RowFace {
        anchors.fill: parent
        frame: row.frame
    }
    Icon {
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        name: "groups"
    }
    Label {
        objectName: "titlebook"
        anchors { fill: parent; margins: 4; leftMargin: 58; rightMargin: 258 }
        text: row.text
        font.weight: Font.Medium
        Accessible.ignored: true
    }
    Format {
        objectName: "onscreenbutton"
        x: row.width - 250
        width: 100
        style: Button.Filled
        text: qsTr("On screen")
        onTapped: row.tapPart(objectName)
    }
    Format { objectName: "pdf"; x: row.width - 144; text: qsTr("PDF"); onTapped: row.tapPart(objectName) }
    Format { objectName: "csv"; x: row.width - 74; text: qsTr("CSV"); onTapped: row.tapPart(objectName) }
}
