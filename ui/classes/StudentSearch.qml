import QtQuick
import Qt.labs.qmlmodels
import BrindleOrv

Sheet {
    Field {
        id: studentname
        objectName: "studentname"
        x: Theme.margin
        y: 12
        width: Theme.contentWidth
        name: qsTr("Find a student by user id")
        icon: "search"
        hints: Qt.ImhUppercaseOnly

        Label {
            x: studentname.leftPadding
            height: parent.height
            visible: studentname.text === ""
            text: studentname.name
            color: Theme.muted
            Accessible.ignored: true
        }
    }
    EmptyNote {
        visible: pane.count === 0 && studentname.text !== ""
        icon: "search_off"
        text: qsTr("No user id has those letters in it.")
    }
    ScrollPane {
        id: pane
        anchors { fill: parent; topMargin: 72 }
        spacing: 7
        delegate: DelegateChooser {
            role: "layout"

            DelegateChoice { roleValue: "editstudents"; EditStudents {} }
            DelegateChoice { roleValue: "nostudents"; NoStudents {} }
        }
    }
}
