import QtQuick
import BrindleOrv

GapList {
    id: sheet

    pane.delegate: GapComplete {}
    // A row that leaves the view loses its box, so scrolling ends the entry of a mark.
    pane.onScrolled: sheet.forceActiveFocus()

    BackButton {}
}
