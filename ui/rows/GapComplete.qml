import QtQuick
import BrindleOrv

// One question of a gap sheet. Frames 6, 7 and 4 are the traffic lights; 2 is a mark above the maximum.
ListRow {
    id: row

    readonly property var list: ListView.view ? ListView.view.model : null
    readonly property var look: ({
        6: { ground: Theme.rightTint, accent: Theme.right, symbol: "star" },
        7: { ground: Theme.nearlyTint, accent: Theme.nearly, symbol: "star_half" },
        4: { ground: Theme.wrongTint, accent: Theme.wrong, symbol: "star_border" },
        2: { ground: Theme.card, accent: Theme.ink, symbol: "warning" }
    })[frame]

    function takeFocus() {
        box.takeFocus();
    }

    // Qt's own tab order is that in which the rows were made, and knows only those in view.
    function tabTo(target: int) {
        const view = row.ListView.view;
        if (target < 0 || target >= view.count)
            return;
        view.positionViewAtIndex(target, ListView.Contain);
        view.itemAtIndex(target).takeFocus(); // qmllint disable
    }

    objectName: "gapcomplete"
    height: 72

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: row.look.ground
        border { width: row.frame === 2 ? 2 : 0; color: Theme.ink }
    }
    Caption {
        objectName: "questionno"
        x: 14
        y: 7
        width: 130
        height: 18
        text: row.values.questionno
        font.pixelSize: 13
    }
    // Why the box did not take what was typed, or that a mark kept from before is too high.
    Label {
        objectName: "problem"
        x: 146
        y: 7
        height: 18
        visible: text !== ""
        text: row.values.problem ? row.values.problem : row.frame === 2 ? qsTr("Above the maximum") : ""
        color: row.values.problem ? Theme.wrong : Theme.ink
        font { pixelSize: 13; weight: Font.DemiBold }
    }
    Label {
        objectName: "titlebook"
        x: 14
        y: 25
        width: 258
        height: 42
        text: row.text
        font.pixelSize: 15
        verticalAlignment: Text.AlignTop
    }
    Icon { x: 276; anchors.verticalCenter: parent.verticalCenter; name: row.look.symbol; color: row.look.accent }
    Field {
        id: box
        objectName: "datavalue"
        x: 308
        anchors.verticalCenter: parent.verticalCenter
        width: 54
        text: row.values.datavalue
        name: qsTr("Mark for %1").arg(row.text)
        problem: row.values.problem ? row.values.problem : ""
        hints: Qt.ImhDigitsOnly
        leftPadding: 4
        rightPadding: 4
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.DemiBold

        onFocusedIn: row.list.enterBox(row.index)
        onEdited: row.list.editBox(row.index, text)
        onFocusedOut: row.list?.leaveBox(row.index)
        Keys.onTabPressed: row.tabTo(row.index + 1)
        Keys.onBacktabPressed: row.tabTo(row.index - 1)

        // Entering the box erases its mark, so it takes a whole tap, not the start of a drag.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.IBeamCursor
            onClicked: box.takeFocus()
        }
    }
    Label { x: 367; height: row.height; text: "/" }
    Label { objectName: "datatotal"; x: 378; width: 26; height: row.height; text: row.values.datatotal; wrapMode: Text.NoWrap }
    IconButton {
        objectName: "feedforward"
        x: 400
        anchors.verticalCenter: parent.verticalCenter
        visible: row.values.feedforward
        wired: true
        icon: "lightbulb"
        text: qsTr("Feed-forward")
        onTapped: row.tapPart(objectName)
    }
}
