import QtQuick
import BrindleOrv

FinishingPanel {
    icon: "assignment_turned_in"
    title: qsTr("Great job!")
    message: qsTr("You have finished this task, and your marks are saved.")
    action: qsTr("Back to tasks")
}
