pragma ComponentBehavior: Bound
import QtQuick
import BrindleOrv

// A topic with a button for each kind of activity or, without buttons, the summary of them all.
TextSelect {
    id: row

    // For each kind, whether the topic has records of it.
    readonly property var offered: values.offered ?? []
    readonly property bool isSummary: offered.length === 0

    objectName: "groupexport3"
    icon: isSummary ? "insights" : ""
    titlebook.visible: isSummary

    Label {
        x: 12
        y: 3
        width: row.width - 2 * x
        height: 19
        visible: !row.isSummary
        text: row.text
        font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
        Accessible.ignored: true
    }
    Row {
        x: 7
        y: 23
        spacing: 3
        visible: !row.isSummary

        Repeater {
            model: [qsTr("Sort it"), qsTr("True or false"), qsTr("Multiple choice"), qsTr("Match it"),
                    qsTr("Do it! images"), qsTr("Do it! evidence"), qsTr("Sequencing")]

            Tappable {
                id: button

                required property int index
                required property string modelData

                objectName: "activity" + (index + 1)
                width: index === 6 ? 76 : 57
                height: 35
                radius: 9
                text: modelData
                wired: row.offered[index] ?? false
                opacity: wired ? 1 : 0.2
                onTapped: row.tapPart(objectName)

                Rectangle {
                    anchors.fill: parent
                    radius: button.radius
                    color: Theme.brandTint
                }
                Label {
                    anchors.fill: parent
                    text: button.text
                    color: Theme.brand
                    font { pixelSize: 12; weight: Font.Medium }
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.ignored: true
                }
            }
        }
    }
}
