import QtQuick
import BrindleOrv

// A screen about a job with files that is done outside the app.
Sheet {
    property alias title: heading.text
    property alias message: note.text
    property alias icon: note.icon

    Heading { id: heading; x: 16; y: 4; height: 44 }
    Card {
        x: Theme.margin
        y: 52
        width: Theme.contentWidth
        height: 168
    }
    EmptyNote { id: note; y: 80; icon: "group_add" }

    // The screen reset puts these away on every screen that deals in files.
    Tick { objectName: "tick1" }
    Tick { objectName: "tick2" }
    Item { objectName: "progressBar" }
    Item { objectName: "rectangle" }
}
