import QtQuick
import BrindleOrv

// A card of sort it or sequencing. Where cards lie close, it is drawn thinner than it is.
Draggable {
    id: card

    property alias text: face.text
    property alias textName: face.textName
    property real thickness: height

    width: 430
    height: 63.2
    z: held ? 2 : 0
    scale: held ? 1.4 : 1
    inset: (height - thickness) / 2

    Rectangle {
        anchors { fill: face; margins: -2; bottomMargin: -6 }
        visible: card.held
        radius: face.radius + 2
        color: Theme.pressedShade
    }
    AnswerFace {
        id: face
        y: card.inset
        width: card.width
        height: card.thickness
        radius: 12
        frame: card.frame
        icon: card.wired ? "drag_indicator" : ""
        textSize: 18
        border.color: isPlain ? Theme.outline : accent
    }
}
