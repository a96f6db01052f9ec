import QtQuick
import BrindleOrv

FinishingPanel {
    icon: "emoji_events"
    title: qsTr("Great job!")
    message: qsTr("That is the end of this round. The next one holds the questions with your lowest scores.")
    action: qsTr("Keep going")
}
