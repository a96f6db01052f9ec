import QtQuick
import Qt.labs.qmlmodels
import BrindleOrv

// The classes of a year group, under the row of a report on the whole year.
PickerSheet {
    id: sheet

    delegate: DelegateChooser {
        role: "layout"

        DelegateChoice { roleValue: "textselect"; TextSelect {} }
        DelegateChoice { roleValue: "groupexport"; GroupExport {} }
        DelegateChoice { roleValue: "groupexport2"; GroupExport2 {} }
    }

    BackButton {}
    EmptyNote {
        visible: sheet.count === 0
        icon: "groups"
        text: qsTr("There are no classes in this year group.")
    }
}
