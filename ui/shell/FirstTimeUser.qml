import QtQuick
import BrindleOrv

// Tells a newcomer what the four tabs do. It takes no taps, and goes with the first of them.
Item {
    component Tip: Item {
        property alias icon: symbol.name
        property alias title: heading.text
        property alias text: explanation.text

        width: 402
        height: 78

        Rectangle {
            y: 6
            width: 52
            height: width
            radius: Theme.radius
            color: Theme.brandTint

            Icon { id: symbol; anchors.centerIn: parent; size: 28 }
        }
        Label { id: heading; x: 68; y: 2; font.weight: Font.DemiBold }
        Caption { id: explanation; x: 68; y: 26; width: parent.width - x; font.pixelSize: 15 }
    }

    Rectangle {
        x: Theme.margin
        y: 36
        width: Theme.contentWidth
        height: tips.y + tips.height + 16
        radius: 18
        color: Theme.card
        border.color: Theme.line

        Heading {
            x: 24
            y: 22
            text: qsTr("Welcome to BrindleOrv")
            font { pixelSize: Theme.titleSize; weight: Font.Bold }
        }
        Label {
            x: 24
            y: 58
            text: qsTr("Tap one of the four tabs above to begin.")
            color: Theme.muted
        }
        Column {
            id: tips
            x: 24
            y: 104
            spacing: 8

            Tip {
                icon: "book"
                title: qsTr("Take a test")
                text: qsTr("Pick a topic and one of seven activities. What you know least comes up first.")
            }
            Tip {
                icon: "assignment"
                title: qsTr("Tasks")
                text: qsTr("Homework lives here: teachers set it, students do it, and both see the results.")
            }
            Tip {
                icon: "assessment"
                title: qsTr("Gap analysis")
                text: qsTr("Enter the marks from an exam paper and see what to work on next.")
            }
            Tip {
                icon: "emoji_events"
                title: qsTr("Scoreboard")
                text: qsTr("Every answer earns a point. See who leads the class this week.")
            }
        }
    }
}
