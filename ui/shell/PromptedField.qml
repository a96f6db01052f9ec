import QtQuick
import BrindleOrv

// One of a SignInCard's three boxes, with the prompt that is laid over it while it is empty.
Item {
    required property int position
    property alias field: field
    property alias promptName: prompt.objectName

    x: 24
    y: 66 + position * 62
    width: 392
    height: 52

    Field {
        id: field
        anchors.fill: parent
    }
    Label {
        id: prompt
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        color: Theme.muted
    }
}
