import QtQuick
import BrindleOrv

// A Field with its name written above it, in the 22 units that the layout must leave there. The
// name stays while what it holds is wrong: the line marks it in the wrong colour with its symbol,
// and says what is wrong after it, or inside the box while that is empty. Once the box has
// refused a character, the line says what it takes.
Field {
    id: field

    readonly property bool problemInside: problem !== "" && text === ""

    Icon {
        x: 0
        y: -22
        visible: field.problem !== ""
        name: "error"
        size: 20
        color: Theme.wrong
    }
    Caption {
        id: caption
        objectName: "caption"
        x: field.problem ? 24 : 2
        y: -22
        width: Math.min(implicitWidth, field.width - x - 24)
        height: 20
        text: field.takes && !field.problem ? field.name + " · " + field.takes : field.name
        color: field.problem ? Theme.wrong : Theme.muted
        font.weight: Font.Medium
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
    Caption {
        objectName: "problem"
        x: field.problemInside ? field.leftPadding : caption.x + caption.width + 8
        y: field.problemInside ? 0 : -22
        width: field.problemInside ? field.width - field.leftPadding - field.rightPadding
                                   : Math.max(0, field.width - x - 24)
        height: field.problemInside ? field.height : 20
        visible: field.problem !== ""
        text: field.problem
        color: Theme.wrong
        font.pixelSize: field.problemInside ? Theme.bodySize : Theme.smallSize
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
}
