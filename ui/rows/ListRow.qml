import QtQuick
import BrindleOrv

// What every row template is built on: it is given its row's data, and reports taps to the list.
Tappable {
    id: row

    required property int index
    required property var values
    required property var model

    // For a button on the row: onTapped: row.tapPart(objectName)
    function tapPart(part: string) {
        row.ListView.view.model.tap(index, part);
    }

    width: ListView.view ? ListView.view.width : Theme.contentWidth
    height: 63
    // Not "required text": Qt 6.4 counts that as met once a button on the row has a text of its own.
    text: model.text
    frame: model.frame
    wired: model.wired

    onTapped: tapPart("")

    Accessible.role: Accessible.ListItem
}
