import QtQuick
import BrindleOrv

// What every row template is built on: it is given its row's data, and reports taps to the list.
Tappable {
    id: row

    required property int index
    required property var values
    required text
    required frame
    required wired

    // For a button on the row: onTapped: row.tapPart(objectName)
    function tapPart(part: string) {
        row.ListView.view.model.tap(index, part);
    }

    width: ListView.view ? ListView.view.width : Theme.contentWidth
    height: 63

    onTapped: tapPart("")

    Accessible.role: Accessible.ListItem
}
