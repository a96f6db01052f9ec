import QtQuick
import BrindleOrv

// Who is to get the homework: a year group, then a class, then its students.
Sheet {
    component Link: Button {
        y: -8
        height: 44
        style: Button.Plain
        textSize: Theme.smallSize
    }

    component Command: Button {
        width: 143
        textSize: 15
    }

    BackButton { text: qsTr("Set homework") }

    TickColumn {
        objectName: "yeargroups"
        y: 52
        width: 170
        height: 288
        listTop: 36
        title: qsTr("1  Year group")
    }

    StepHint { step: classnames; icon: "groups"; text: qsTr("Choose a year group to see its classes.") }
    TickColumn {
        id: classnames
        objectName: "classnames"
        y: 342
        width: 170
        height: 242
        scrollBarWidth: 20
        title: qsTr("2  Class")
        emptyText: qsTr("This year group has no classes.")
    }

    StepHint { step: studentnames; icon: "how_to_reg"; text: qsTr("Choose a class to see its students.") }
    TickColumn {
        id: studentnames
        objectName: "studentnames"
        x: 155
        y: 52
        width: 325
        height: 532
        listTop: 36
        listMargin: 60
        scrollBarWidth: 20
        title: qsTr("3  Students")
        emptyText: qsTr("This class has no students.")
        delegate: SelectedName { multiple: true }

        Link { objectName: "selectall"; x: deselectall.x - width; text: qsTr("Select all") }
        Link { id: deselectall; objectName: "deselectall"; x: 320 - width; text: qsTr("Deselect all") }
        Command { objectName: "clearlastset"; x: 15; y: 480; style: Button.Outlined; text: qsTr("Clear last set") }
        Command { objectName: "setnewtask"; x: 167; y: 480; text: qsTr("Set new task") }
    }

    Item {
        objectName: "control"
        y: 592
        width: Theme.stageWidth
        height: 60

        Rectangle { x: Theme.margin; width: Theme.contentWidth; height: 1; color: Theme.line }
        Icon { x: 16; y: 24; name: "fact_check" }
        Label { x: 50; y: 12; height: Theme.controlHeight; text: qsTr("Results"); font { pixelSize: 15; weight: Font.DemiBold } }
        Command { objectName: "lasttask"; x: 170; y: 12; style: Button.Outlined; text: qsTr("Last task") }
        Command { objectName: "alltasks"; x: 322; y: 12; style: Button.Outlined; text: qsTr("All tasks") }
    }
}
